#pragma once

#include <QLocale>
#include <QTranslator>

namespace rezadiv::platform {

// The toolkit's own texts (standard buttons, the print dialog, file dialogs)
// in the user's language. The program speaks Russian, so only a Russian
// locale brings the toolkit's Russian translation in; elsewhere the
// toolkit keeps its own English.
class ToolkitTranslation {
public:
    ToolkitTranslation() = default;
    ToolkitTranslation(const ToolkitTranslation&) = delete;
    ToolkitTranslation& operator=(const ToolkitTranslation&) = delete;
    ~ToolkitTranslation();

    // Installs the translation for `locale` into the running application;
    // false when the locale is not Russian or the translation is not installed
    // on this system.
    bool Install(const QLocale& locale);
    void Remove();
    bool Installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace rezadiv::platform
