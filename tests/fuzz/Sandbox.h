#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

/// The bytes that the fuzzer hands over, as the text or file body that the application would have read.
inline std::string_view AsBytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A scratch folder that stands for both the read-only and the persistent folder, and a log that keeps
/// quiet, for as long as it lives. Make one for the whole run: the fuzzer calls a target millions of times.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    const std::filesystem::path& Path() const { return m_Path; }
    /// Writes the file as a download would leave it, and gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace fuzz
