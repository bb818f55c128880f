/*
 * Gives the build tools their file access, a cache of results and a loop over all cores. Products
 * are written to a temporary file and renamed, so a reader never meets half a file. OutputFolder
 * collects the paths of a run in one set, and RemoveLeftovers deletes whatever is not in it, so it
 * must come after the last Write or Keep.
 */
#include "common/BuildTools.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Without the variable the folder is found from the running executable, so the working directory
// does not matter.
fs::path CacheFolder() {
    if (const char* folder = std::getenv("CARDBINDER_CACHE")) return folder;
    return fs::read_symlink("/proc/self/exe").parent_path() / "../../cache";
}

// Build products can be made again, so they are renamed into place but not flushed.
void WriteProduct(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread's id keeps writers of the same product apart, and the same folder keeps the
    // rename within one file system.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, because closing flushes the buffer and may be the first step to fail.
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
    fs::rename(temporary, path);
}

}  // namespace

Bytes ReadSource(const fs::path& path) {
    std::optional<Bytes> bytes = engine::ReadFile(path);
    if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
    return std::move(*bytes);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // The iterator's order is unspecified, and Generator::Run hashes files in this order.
    std::ranges::sort(files);
    return files;
}

std::string HashOf(std::initializer_list<std::string_view> pieces) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit(context.get(), EVP_sha256());
    for (const std::string_view piece : pieces) {
        const uint64_t size = piece.size();
        // The length goes in before the bytes, so that "ab", "c" and "a", "bc" give different
        // hashes.
        EVP_DigestUpdate(context.get(), &size, sizeof size);
        EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    }
    unsigned char digest[32];
    EVP_DigestFinal(context.get(), digest, nullptr);

    std::string hex;
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (size_t i; (i = next++) < count;) job(i);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            // The other threads then find no index left, though jobs already running still finish.
            next = count;
        }
    };
    {
        // The threads are joined at the end of this block, so `failure` is read only after all
        // have ended.
        std::vector<std::jthread> threads;
        // hardware_concurrency may return 0 when the count is unknown.
        const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
        while (threads.size() < std::min(count, cores)) threads.emplace_back(work);
    }
    if (failure) std::rethrow_exception(failure);
}

Bytes Cached(std::initializer_list<std::string_view> key, const std::function<Bytes()>& make) {
    const fs::path file = CacheFolder() / HashOf(key);
    if (std::optional<Bytes> known = engine::ReadFile(file)) return std::move(*known);
    Bytes made = make();
    WriteProduct(file, made);
    return made;
}

void OutputFolder::Keep(const std::string& path) {
    const std::lock_guard lock(m_Mutex);
    if (!m_Written.insert(path).second) throw std::runtime_error(path + ": is written twice");
}

void OutputFolder::Write(const std::string& path, std::string_view bytes) {
    Keep(path);
    // A missing file never equals `bytes`, even when `bytes` is empty.
    if (engine::ReadFile(m_Root / path) != bytes) WriteProduct(m_Root / path, bytes);
}

void OutputFolder::RemoveLeftovers() {
    for (const std::string& file : ListFiles(m_Root)) {
        if (!m_Written.contains(file)) fs::remove(m_Root / file);
    }
}

}  // namespace tools
