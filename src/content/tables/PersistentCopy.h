#pragma once

#include <filesystem>

namespace QelEngineBase {

/// Copies a shipped file to the top of the persistent folder, over any earlier copy, and gives the copy's
/// path. A file that cannot be read gives an empty copy. When the copy cannot be written, as on a full disk,
/// the shipped file's own path is given.
std::filesystem::path CopyToPersistentFolder(const std::filesystem::path& shipped);

}  // namespace QelEngineBase
