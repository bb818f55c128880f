/*
 * Fetches single texts on demand from a packed file. The constructor opens a copy, and ReadIndex
 * loads and checks the index; if that fails, Dispose empties the tables, so lookups find nothing.
 * Get moves the one shared reader for each text.
 */
#include "content/tables/QelPartialStringPacker.h"

#include <bit>
#include <cstring>

#include "content/tables/PersistentCopy.h"
#include "engine/base/Log.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr std::string_view DEBUG_PREFIX = "QelPartialStringPacker";

// Header and offsets are read straight into memory, so the native byte order must be the file's.
static_assert(std::endian::native == std::endian::little);

struct Header {
    char magic[3];
    char version;
    int32_t count;
};

}  // namespace

QelPartialStringPacker::QelPartialStringPacker(const std::string& DataFileName) {
    m_Reader.emplace(CopyToPersistentFolder(DataFileName));
    if (ReadIndex()) return;
    Log::Error("{}: {} is not a packed-string file", DEBUG_PREFIX, DataFileName);
    Dispose();
}

bool QelPartialStringPacker::ReadIndex() {
    Header header{};
    if (m_Reader->Read({reinterpret_cast<char*>(&header), sizeof header}) != sizeof header) return false;
    if (std::memcmp(header.magic, "PSP", sizeof header.magic) != 0 || header.count < 0) return false;

    // The extra offset marks the end of the last text. Two texts have 3 offsets, 12 bytes, so the
    // data starts at 8 + 12 = 20.
    const size_t offsetBytes = (static_cast<size_t>(header.count) + 1) * sizeof(uint32_t);
    m_DataOffset = static_cast<int64_t>(sizeof header + offsetBytes);
    // Checked before the resize, so a huge count in a short file allocates nothing.
    if (m_DataOffset > m_Reader->Length()) return false;
    m_OffsetTable.resize(static_cast<size_t>(header.count) + 1);
    m_Reader->Read({reinterpret_cast<char*>(m_OffsetTable.data()), offsetBytes});
    if (m_DataOffset + m_OffsetTable.back() > m_Reader->Length()) return false;

    m_LengthTable.resize(header.count);
    for (size_t i = 0; i < m_LengthTable.size(); ++i) {
        // Offsets 0, 5, 9 give lengths 5 and 4. The 64-bit subtraction keeps a descending pair
        // negative instead of wrapping.
        const int64_t length = int64_t{m_OffsetTable[i + 1]} - m_OffsetTable[i];
        if (length < 0 || length > UINT8_MAX) return false;
        m_LengthTable[i] = static_cast<uint8_t>(length);
    }
    // Length counts these entries, so the end offset must go.
    m_OffsetTable.pop_back();
    return true;
}

std::optional<std::string> QelPartialStringPacker::Get(int Idx) {
    if (Idx < 0 || Idx >= Length()) return std::nullopt;
    std::string text(m_LengthTable[Idx], '\0');
    m_Reader->Seek(m_DataOffset + m_OffsetTable[Idx], SeekOrigin::Begin);
    text.resize(m_Reader->Read(text));
    return text;
}

std::optional<int> QelPartialStringPacker::IndexOf(std::string_view text) {
    for (int index = 0; index < Length(); ++index) {
        // Comparing lengths first saves a file read for entries that cannot match.
        if (m_LengthTable[index] == text.size() && Get(index) == text) return index;
    }
    return std::nullopt;
}

void QelPartialStringPacker::Dispose() {
    m_OffsetTable = std::vector<uint32_t>();
    m_LengthTable = std::vector<uint8_t>();
    m_Reader.reset();
}

}  // namespace QelEngineBase
