/*
 * Copies folder trees and can make the copy mirror its source. Each call of CopyDirectory handles
 * the files of one level, prunes that level if asked, and then recurses into the subfolders.
 * DeleteNotExistFiles compares a single level and leaves the deeper ones to that recursion.
 */
#include "util/system/QelFileUtil.h"

#include <vector>

#include "engine/base/Text.h"

namespace QelEngineBase::QelFileUtil {
namespace {

namespace fs = std::filesystem;

/// Throws for a missing folder.
std::vector<fs::path> Entries(const fs::path& folder) {
    // The listing is complete before the caller changes anything, so creating or deleting entries
    // cannot disturb a running iteration.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void CopyFile(const fs::path& source, const fs::path& copy, bool newerOnly) {
    if (source.extension() == ".meta" || source.extension() == ".manifest") return;
    const fs::file_time_type written = fs::last_write_time(source);
    // Equality decides, not order: a source with an older time than its copy is copied as well.
    if (newerOnly && fs::exists(copy) && fs::last_write_time(copy) == written) return;
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    // A fresh copy may carry the time of copying. Without this line the next `newerOnly` run would
    // find no equal times and copy everything again.
    fs::last_write_time(copy, written);
}

}  // namespace

void CopyDirectory(const fs::path& sourceDirName, const fs::path& destDirName, bool newerOnly, bool sync) {
    // Read first, so that a missing source throws before the destination is created.
    const std::vector<fs::path> entries = Entries(sourceDirName);
    if (fs::create_directories(destDirName)) {
        // The owner keeps the right to write, or the copy of a read-only folder could not be filled.
        fs::permissions(destDirName, fs::status(sourceDirName).permissions() | fs::perms::owner_all);
    }

    for (const fs::path& entry : entries) {
        if (fs::is_regular_file(entry)) CopyFile(entry, destDirName / entry.filename(), newerOnly);
    }
    // Pruning comes before the descent: a file that stands where a subfolder belongs must be gone
    // before that folder is created.
    if (sync) DeleteNotExistFiles(sourceDirName, destDirName);
    for (const fs::path& entry : entries) {
        if (fs::is_directory(entry)) CopyDirectory(entry, destDirName / entry.filename(), newerOnly, sync);
    }
}

void DeleteNotExistFiles(const fs::path& sourceDirName, const fs::path& destDirName) {
    // Without this, a missing source would have no counterpart for anything and empty the destination.
    const fs::directory_iterator readable(sourceDirName);

    for (const fs::path& entry : Entries(destDirName)) {
        const fs::path counterpart = sourceDirName / entry.filename();
        // The kinds must match, so a file does not count as the counterpart of a folder with the
        // same name.
        const bool keep = fs::is_directory(entry)
                              ? fs::is_directory(counterpart)
                              : entry.extension() == ".meta" || fs::is_regular_file(counterpart);
        if (!keep) fs::remove_all(entry);
    }
}

std::string SlashReplace(std::string_view path) {
    return engine::ReplaceAll(path, "\\", "/");
}

}  // namespace QelEngineBase::QelFileUtil
