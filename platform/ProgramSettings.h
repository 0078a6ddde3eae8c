#pragma once

#include <QString>

#include <map>
#include <string>

namespace rezadiv::platform {

// The settings the program keeps for its user between runs, in one INI file:
// keys and texts, nothing else. What the texts mean is for the caller; the
// file only carries them, and a damaged file reads as no settings.
class ProgramSettings {
public:
    using Values = std::map<std::string, std::string>;

    explicit ProgramSettings(QString path);

    // Where the program keeps the settings of the user who runs it.
    static QString UserPath();

    // Every text of the group; a value that is not a text is not the program's.
    Values Read(const QString& group) const;
    // Replaces the group by these values.
    bool Write(const QString& group, const Values& values);

private:
    QString path_;
};

}  // namespace rezadiv::platform
