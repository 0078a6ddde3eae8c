#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rezadiv {

// What went wrong while writing a file, for the user; nothing when it is written.
using WriteError = std::optional<std::string>;

// Writes `target` so that it is either the old file or the whole new one:
// `write` fills a temporary file beside the target (it gets that file's path),
// which is then flushed to disk and renamed over the target. On any failure
// the temporary file is removed and the target is left as it was.
WriteError ReplaceFileAtomically(const std::string& target,
                                 const std::function<WriteError(const std::string&)>& write);

// The same for a file whose whole content is at hand.
WriteError WriteFileAtomically(const std::string& target, std::string_view contents);

}  // namespace rezadiv
