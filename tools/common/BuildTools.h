#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace tools {

using engine::Bytes;

/// Throws, naming the file, when it cannot be read.
Bytes ReadSource(const std::filesystem::path& path);
/// The regular files below `folder`, relative to it and sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);
/// SHA-256 over all the pieces, in hexadecimal.
std::string HashOf(std::initializer_list<std::string_view> pieces);
/// Calls `job` for 0 to count - 1 on all cores. The first exception is rethrown once all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

/// Returns what `make` returned for the same key before, or else calls it and remembers the result. The key
/// must hold everything the result depends on. Results lie in $CARDBINDER_CACHE, or else in build/cache.
Bytes Cached(std::initializer_list<std::string_view> key, const std::function<Bytes()>& make);

/// A folder that one tool owns. Any thread may write to it.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root) : m_Root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_Root; }
    /// Leaves a file that already has these bytes untouched, so that nothing is rebuilt for it.
    void Write(const std::string& path, std::string_view bytes);
    /// Counts a file of an earlier run as written.
    void Keep(const std::string& path);
    /// Deletes the files that this run did not write.
    void RemoveLeftovers();

private:
    std::filesystem::path m_Root;
    std::mutex m_Mutex;
    std::set<std::string> m_Written;
};

}  // namespace tools
