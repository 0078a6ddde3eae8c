#pragma once

#include <QString>

namespace rezadiv::platform {

// The caption of every information box.
inline constexpr const char* InformationCaption = "Информация";

// Shows a text in a modal information box with a single OK button, centred
// on the screen, and returns once the user has closed it. "\n" starts a new line.
void ShowInformationBox(const QString& text);

}  // namespace rezadiv::platform
