#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/base/Files.h"

namespace engine {

/// Writes numbers seven bits to a byte, low bits first, and texts with their length in front.
class BinaryWriter {
public:
    void Number(uint64_t number) {
        for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
        bytes += static_cast<char>(number);
    }
    void Text(std::string_view text) {
        Number(text.size());
        bytes += text;
    }

    Bytes bytes;
};

/// Reads what a BinaryWriter wrote. It trusts nothing, and throws std::runtime_error on damaged data.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : m_Rest(bytes) {}

    uint64_t Number() {
        uint64_t number = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1).front());
            number |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return number;
        }
        Fail();
    }
    /// A number of items, each of which takes at least one byte of what follows.
    size_t Count() {
        const uint64_t count = Number();
        if (count > m_Rest.size()) Fail();
        return count;
    }
    std::string_view Text() { return Take(Number()); }
    std::string_view Take(uint64_t size) {
        if (size > m_Rest.size()) Fail();
        const std::string_view taken = m_Rest.substr(0, size);
        m_Rest.remove_prefix(size);
        return taken;
    }
    bool AtEnd() const { return m_Rest.empty(); }
    /// How many bytes are still to be read.
    size_t Left() const { return m_Rest.size(); }

    [[noreturn]] static void Fail() { throw std::runtime_error("the data is damaged"); }

private:
    std::string_view m_Rest;
};

}  // namespace engine
