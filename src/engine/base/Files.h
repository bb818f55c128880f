#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Binary data. It is a string so that text and bytes take the same roads.
using Bytes = std::string;

/// Gives nothing unless `path` is a regular file that can be read whole.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

/// Writes under a temporary name, flushes and renames, so that `path` is always whole: old or new.
/// Creates missing folders. Throws std::system_error, leaving the old file as it was.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The flush and rename of WriteFile, for a file that was written some other way. Throws std::system_error.
void CommitFile(const std::filesystem::path& temporary, const std::filesystem::path& path);

/// Where the process keeps things. Absolute paths without a trailing slash; tests may assign them.
struct Folders {
    std::string application;  ///< The installation: share/cardbinder beside the program's bin folder.
    std::string readOnly;     ///< The shipped data: app/ in the installation.
    std::string persistent;   ///< The user's data.

    static Folders& Current();
    static Folders Default();

    /// For temporary files; it lies inside the persistent folder. Created on demand.
    std::string Cache() const;
};

}  // namespace engine
