#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Stream.h"

namespace QelEngineBase {

/// Reads a file of packed texts, and keeps only their places in memory. The file, in little-endian order:
/// "PSP", one byte, a 32-bit count N, N + 1 32-bit offsets into the data, and the data. A text has at most
/// 255 bytes.
class QelPartialStringPacker {
public:
    /// Copies the file into the persistent folder and opens the copy. A file that is missing or damaged is
    /// reported, and gives a table without entries.
    explicit QelPartialStringPacker(const std::string& DataFileName);

    /// Nothing for an index outside the table.
    std::optional<std::string> Get(int Idx);
    /// The first entry with exactly that text.
    std::optional<int> IndexOf(std::string_view text);

    int Length() const { return static_cast<int>(m_OffsetTable.size()); }
    bool IsValid() const { return m_Reader.has_value(); }
    void Dispose();

private:
    bool ReadIndex();

    std::optional<engine::FileStream> m_Reader;
    std::vector<uint32_t> m_OffsetTable;
    std::vector<uint8_t> m_LengthTable;
    int64_t m_DataOffset = 0;
};

}  // namespace QelEngineBase
