#pragma once

#include <filesystem>

namespace rezadiv {

// Qt's PDF writers do not report a write that failed half way (a full disk);
// a complete PDF ends with its end-of-file marker.
bool EndsLikeAPdf(const std::filesystem::path& path);

}  // namespace rezadiv
