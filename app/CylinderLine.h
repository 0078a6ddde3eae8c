#pragma once

#include <span>

#include "engine/ProductSelection.h"
#include "platform/Label.h"
#include "platform/Panel.h"

class QWidget;

namespace rezadiv {

// The read-only line of a calculation screen that names the cylinder to
// order after a calculation, with its check, or says why there is none.
// Made hidden; it is a caption on the background like the heading.
platform::Label* MakeCylinderLine(QWidget* window);

// Makes the line as tall as the proposals of the type can be, before the
// screen places what stands below it.
void FitCylinderLine(platform::Label& line, int calcType);

// Shows the proposal just below the lowest visible panel of `inputPanels`,
// where every screen leaves room; a proposal without a cylinder or a note
// (a stopped calculation) hides the line.
void ShowCylinderLine(platform::Label& line, const CylinderProposal& proposal,
                      std::span<platform::Panel* const> inputPanels);

}  // namespace rezadiv
