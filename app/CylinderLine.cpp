/*
 * Builds the label for a cylinder proposal, sizes it and fills it. The height is set apart from
 * the text: creation takes the largest line count over the calculation types, FitCylinderLine sets
 * it for one type, and ShowCylinderLine sets just the caption, the place and the visibility. The
 * place is worked out from the panels shown at that moment, so the input panels must be laid out
 * before the call.
 */
#include "app/CylinderLine.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "calc/CalcTypes.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "text/CylinderText.h"

namespace rezadiv {

namespace {

// Across the right half, as the result line.
constexpr int LineLeft = 384;
constexpr int LineWidth = 393;
constexpr int GapBelowInputs = 8;

int LowestPanelBottom(std::span<platform::Panel* const> panels) {
    int bottom = 0;
    for (const platform::Panel* panel : panels) {
        // isVisibleTo tells whether the panel shows once its parent does, so the answer holds even
        // while the window is still hidden.
        if (panel && panel->isVisibleTo(panel->parentWidget())) {
            bottom = std::max(bottom, panel->y() + panel->height());
        }
    }
    return bottom;
}

}  // namespace

platform::Label* MakeCylinderLine(QWidget* window) {
    auto* line = new platform::Label(window);
    line->setObjectName(QStringLiteral("Cyl_Lab"));
    line->setFont(platform::PixelFont("Arial", 12, true));
    line->SetTextColor(platform::colors::Maroon);
    line->SetTransparent(true);
    line->SetWordWrap(false);
    // As tall as the longest proposal of any type until a screen fits it.
    int lines = 0;
    for (const CalcType& type : CalcTypes()) {
        lines = std::max(lines, MostProposalLines(type.number));
    }
    line->resize(LineWidth, QFontMetrics(line->font()).height() * lines);
    line->hide();
    return line;
}

void FitCylinderLine(platform::Label& line, int calcType) {
    line.resize(LineWidth, QFontMetrics(line.font()).height() * MostProposalLines(calcType));
}

void ShowCylinderLine(platform::Label& line, const CylinderProposal& proposal,
                      std::span<platform::Panel* const> inputPanels) {
    QString caption;
    for (const std::string& text : ProposalLines(proposal)) {
        // The break goes before each text but the first, so no empty line ends the caption.
        caption += (caption.isEmpty() ? QString() : QStringLiteral("\n")) +
                   Q(text);
    }
    line.SetCaption(caption);
    line.move(LineLeft, LowestPanelBottom(inputPanels) + GapBelowInputs);
    line.setVisible(!caption.isEmpty());
}

}  // namespace rezadiv
