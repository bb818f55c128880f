/*
 * Makes a scratch folder, points the engine's folders at it and drops log messages, so that a fuzz
 * target can hand its input over as a file.
 */
#include "Sandbox.h"

#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fuzz {

Sandbox::Sandbox() {
    // Shared memory spares the disk the millions of small files that a run writes.
    const std::filesystem::path shared = "/dev/shm";
    std::error_code ignored;
    std::string pattern =
        (std::filesystem::is_directory(shared, ignored) ? shared : std::filesystem::temp_directory_path()) /
        "cardbinder-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_Path = pattern;
    engine::Folders::Current() = {m_Path, m_Path, m_Path};
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path Sandbox::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = m_Path / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

}  // namespace fuzz
