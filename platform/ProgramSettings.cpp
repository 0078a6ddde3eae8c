/*
 * Carries string maps to and from groups of one INI file, opening it anew on each call, so that
 * only the path is kept between calls.
 */
#include "platform/ProgramSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace rezadiv::platform {

ProgramSettings::ProgramSettings(QString path) : path_(std::move(path)) {}

QString ProgramSettings::UserPath() {
    // An INI file in every system, beside the recent files: numbers and
    // words stay texts, never the registry's own types.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

ProgramSettings::Values ProgramSettings::Read(const QString& group) const {
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        return {};
    }
    settings.beginGroup(group);
    Values values;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // An unquoted comma in an INI value makes it read as a string list, which is skipped here.
        if (value.typeId() == QMetaType::QString) {
            values[key.toStdString()] = value.toString().toStdString();
        }
    }
    return values;
}

bool ProgramSettings::Write(const QString& group, const Values& values) {
    QSettings settings(path_, QSettings::IniFormat);
    // Drops keys that values no longer holds; after beginGroup the name would be taken relative to
    // the group.
    settings.remove(group);
    settings.beginGroup(group);
    for (const auto& [key, text] : values) {
        settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
    }
    settings.endGroup();
    // Writes the file now, so that status() can report a failed write to the caller.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace rezadiv::platform
