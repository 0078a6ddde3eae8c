#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/AtomicFile.h"
#include "document/Project.h"

namespace rezadiv {

// The project file: UTF-8 JSON holding the inputs of every pipe, never results.
// In version 1 a row holds only the inputs its calculation reads; version 2
// holds every input a row was given. A file is written in the lowest version
// that holds it, so that an older program still opens what it can read.
inline constexpr std::string_view ProjectFormatName = "rezadiv-project";
inline constexpr int ProjectFormatVersion = 2;

// What a project file holds, read and checked, before anything is computed.
struct ProjectFile {
    ProjectHeader header;
    std::vector<PipeRow> rows;
};

// A file read whole, or the reason it was refused (naming the row and field).
struct ProjectFileRead {
    std::optional<ProjectFile> file;
    std::string error;
};

// Checks the whole text and builds nothing unless all of it is sound.
ProjectFileRead ParseProjectJson(std::string_view text);
// Reads and checks the file at `path`, written in UTF-8 or Windows-1251.
ProjectFileRead ReadProjectFile(const std::string& path);

// The text of the file: keys in a fixed order, numbers as JSON numbers, so
// that saving what was opened gives the same bytes.
std::string ProjectJsonText(const ProjectHeader& header, const std::vector<PipeRow>& rows);
std::string ProjectJsonText(const Project& project);

// Saves atomically: the old file stays whole until the new one is complete.
WriteResult SaveProjectFile(const Project& project, const std::string& path);

// Why a row cannot be written in version 1, naming the field: an input its
// calculation does not read, or "outdoors" for condensation; nothing when it can.
std::optional<std::string> CheckFirstVersionRow(const PipeRow& row);

}  // namespace rezadiv
