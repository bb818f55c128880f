#pragma once

#include <filesystem>

namespace QelEngineBase {

/// Copies a shipped file to the top of the persistent folder, over any earlier copy, and gives the copy's
/// path. A file that cannot be read gives an empty copy. Throws when the copy cannot be written.
std::filesystem::path CopyToPersistentFolder(const std::filesystem::path& shipped);

}  // namespace QelEngineBase
