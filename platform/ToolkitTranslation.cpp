/*
 * Loads Qt's own Russian texts and keeps them installed in the application until Remove or
 * destruction.
 */
#include "platform/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace rezadiv::platform {

ToolkitTranslation::~ToolkitTranslation() {
    Remove();
}

bool ToolkitTranslation::Install(const QLocale& locale) {
    // The translator is taken out before it is loaded anew, so a repeated call never installs it
    // twice, and a call that fails leaves none installed.
    Remove();
    if (locale.language() != QLocale::Russian) {
        return false;
    }
    // "qtbase" holds the texts of the widgets, the print dialog included.
    if (!translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

void ToolkitTranslation::Remove() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
}

}  // namespace rezadiv::platform
