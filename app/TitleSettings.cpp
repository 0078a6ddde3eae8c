/*
 * Carries the title block's texts between a ProjectHeader and one group of the program's settings.
 * Both functions use the same keys, the object's and each field's fileKey, so what one writes the
 * other looks up.
 */
#include "app/TitleSettings.h"

#include "document/ProjectFileKeys.h"
#include "document/TitleFields.h"

namespace rezadiv {

namespace {

const QString Group = QStringLiteral("TitleBlock");

}  // namespace

ProjectHeader ReadTitleSettings(const platform::ProgramSettings& settings) {
    const platform::ProgramSettings::Values values = settings.Read(Group);
    // A key absent from the group reads as an empty text.
    const auto text = [&values](std::string_view key) {
        const auto it = values.find(std::string(key));
        return it != values.end() ? it->second : std::string();
    };
    ProjectHeader header;
    header.object = text(projectkeys::Object);
    for (const TitleField& field : TitleFields) {
        std::string value = text(field.fileKey);
        // A set result is a refusal: that field keeps its default, and the others are still read.
        if (!TitleFieldRule(field, value)) {
            header.*field.text = std::move(value);
        }
    }
    return header;
}

bool WriteTitleSettings(platform::ProgramSettings& settings, const ProjectHeader& header) {
    platform::ProgramSettings::Values values;
    values[std::string(projectkeys::Object)] = header.object;
    for (const TitleField& field : TitleFields) {
        values[std::string(field.fileKey)] = header.*field.text;
    }
    return settings.Write(Group, values);
}

}  // namespace rezadiv
