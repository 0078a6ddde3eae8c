#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rezadiv {

// Every function returns nothing on success and the reason of a failure
// otherwise. The new contents go into a temporary file beside the target,
// which is flushed to the disk and then renamed over it; until then the
// target, or its absence, stays as it was, and a failed temporary file is removed.

// Writes `contents` as the whole new file.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               std::string_view contents);

// For writers that open the file themselves (a workbook): `fill` writes the
// new file under the name it is given and returns its own failure, if any.
using FileFiller =
    std::function<std::optional<std::string>(const std::filesystem::path& temporary)>;
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               const FileFiller& fill);

}  // namespace rezadiv
