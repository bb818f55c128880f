/*
 * Reads and writes whole files through POSIX descriptors, and works out the process's folders.
 * WriteFile fills a temporary file beside the target, then CommitFile flushes it and renames it
 * over the target. A failed read gives nothing, while a failed write throws.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it at the end of its scope. A copy would close the same number
// twice, so there is none.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    operator int() const { return m_Number; }

private:
    int m_Number;
};

// Reports errno, so call it straight after the failure, before another call can change it.
[[noreturn]] void ThrowWriteError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) ThrowWriteError(path);
    // write may take fewer bytes than it was offered, so the rest is offered again. An interrupted
    // call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowWriteError(path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang before the file type
    // can be checked.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // The size is taken once. A file that shrinks meanwhile hits the early end and gives nothing;
    // an empty file gives empty bytes.
    Bytes bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += count;
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // It stays in the target's folder because rename cannot cross file systems.
    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteAll(temporary, bytes);
        CommitFile(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

void CommitFile(const fs::path& temporary, const fs::path& path) {
    const Descriptor file(temporary, O_RDONLY);
    // The flush must precede the rename, or a power cut could leave the new name on incomplete
    // content.
    if (!file.IsOpen() || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0)
        ThrowWriteError(path);

    // The rename has happened; flushing the folder only makes it last through a power cut.
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder);
}

Folders& Folders::Current() {
    static Folders current = Default();
    return current;
}

Folders Folders::Default() {
    const fs::path installation = fs::read_symlink("/proc/self/exe").parent_path() / "../share/cardbinder";
    // Normalizing turns /usr/bin/../share into /usr/share by text alone.
    const std::string application = installation.lexically_normal();

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME the current folder serves, and the path
    // is made absolute so that a later change of folder does not move it.
    const fs::path data = dataHome && *dataHome ? dataHome : fs::path(home ? home : ".") / ".local/share";
    return {application, application + "/app", fs::absolute(data / "cardbinder")};
}

std::string Folders::Cache() const {
    std::string cache = persistent + "/Cache";
    std::error_code ignored;
    // The path is returned even if the folder could not be created.
    fs::create_directories(cache, ignored);
    return cache;
}

}  // namespace engine
