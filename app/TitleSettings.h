#pragma once

#include "document/Project.h"
#include "platform/ProgramSettings.h"

namespace rezadiv {

// The title block's fields of the calculations of the main window, kept in
// the program's settings under the keys of the project file: the object and
// every field of TitleFields. A text its rule refuses reads as none.
ProjectHeader ReadTitleSettings(const platform::ProgramSettings& settings);
bool WriteTitleSettings(platform::ProgramSettings& settings, const ProjectHeader& header);

}  // namespace rezadiv
