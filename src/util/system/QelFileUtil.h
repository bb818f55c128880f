#pragma once

#include <filesystem>
#include <string>

/// A failure, such as a missing source folder, throws std::filesystem::filesystem_error.
namespace QelEngineBase::QelFileUtil {

/// Copies a folder tree without its ".meta" and ".manifest" files. `newerOnly` skips a file whose copy has
/// the same write time; `sync` deletes what the source lacks.
void CopyDirectory(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                   bool newerOnly, bool sync);
/// Deletes the files, other than ".meta" ones, and the folders that the source folder lacks.
void DeleteNotExistFiles(const std::filesystem::path& sourceDirName,
                         const std::filesystem::path& destDirName);
std::string SlashReplace(std::string_view path);

}  // namespace QelEngineBase::QelFileUtil
