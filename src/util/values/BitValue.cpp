/*
 * Stores integers of 1 to 64 bits in a bit array. The setters check the index, then the range, and
 * leave the old bits in place when either fails; WriteField and GetUnsigned share one layout, in
 * which element k starts at bit k * m_BitSize. CopyFrom and CopyTo move the whole array, and
 * adding their result to the offset gives the place of the next value in a stream.
 */
#include "util/values/BitValue.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace {

constexpr int kWidest = 64;

template <class Number>
bool CheckBelow(Number value, Number limit) {
    if (value >= limit) engine::Log::Error("設定値が最大値を越えています {0} <= {1}", limit, value);
    return value < limit;
}

// The array's own index is unsigned, and a negative offset must not wrap round into it.
size_t BitIndex(int offset, size_t bit) {
    if (offset < 0) throw std::out_of_range("negative bit offset");
    return offset + bit;
}

}  // namespace

BitValueBase::BitValueBase(int bitSize, int arrayLength)
    : m_BitSize(bitSize), m_ArrayLength(std::max(arrayLength, 1)) {
    // Checked before Clear, which multiplies the width as a size_t: a negative one would ask for
    // an enormous array.
    if (bitSize < 1 || bitSize > kWidest) throw std::out_of_range("a bit field is 1 to 64 bits wide");
    Clear();
}

// Allocates an array of its own; copying the pointer would let a write to one value show in the
// other.
BitValueBase::BitValueBase(const BitValueBase& other) : BitValueBase(other.m_BitSize, other.m_ArrayLength) {
    *m_Bits = *other.m_Bits;
}

int BitValueBase::CopyFrom(const BitArray& src, int srcidx) {
    // A source that is too short throws part-way, with the bits before that point already
    // overwritten.
    for (size_t i = 0; i < m_Bits->size(); ++i) (*m_Bits)[i] = src.at(BitIndex(srcidx, i));
    return static_cast<int>(m_Bits->size());
}

int BitValueBase::CopyTo(BitArray& dst, int dstidx) const {
    for (size_t i = 0; i < m_Bits->size(); ++i) dst.at(BitIndex(dstidx, i)) = (*m_Bits)[i];
    return static_cast<int>(m_Bits->size());
}

void BitValueBase::Clear() {
    m_Bits = std::make_shared<BitArray>(static_cast<size_t>(m_BitSize) * m_ArrayLength);
}

bool BitValueBase::SetUnsigned(uint64_t value, int arrayIdx) {
    if (!CheckIndex(arrayIdx)) return false;
    // MAX_TABLE ends at entry 63, and a field of 64 bits holds every uint64_t anyway.
    if (m_BitSize < kWidest && !CheckBelow(value, MAX_TABLE[m_BitSize])) return false;
    WriteField(value, arrayIdx);
    return true;
}

bool BitValueBase::SetSigned(int64_t value, int arrayIdx) {
    if (!CheckIndex(arrayIdx)) return false;
    if (m_BitSize < kWidest) {
        // 8 bits give a half of 128 and so accept -128 to 127; 1 bit accepts -1 and 0.
        const auto half = static_cast<int64_t>(MAX_TABLE[m_BitSize] / 2);
        if (!CheckBelow(value, half)) return false;
        if (value < -half) {
            engine::Log::Error("設定値が最小値を下回っています {0} > {1}", -half, value);
            return false;
        }
    }
    WriteField(value, arrayIdx);
    return true;
}

uint64_t BitValueBase::GetUnsigned(int arrayIdx) const {
    const size_t first = CheckIndex(arrayIdx) ? static_cast<size_t>(arrayIdx) * m_BitSize : 0;
    uint64_t bits = 0;
    for (int i = 0; i < m_BitSize; ++i) bits |= uint64_t{(*m_Bits)[first + i]} << i;
    return bits;
}

int64_t BitValueBase::GetSigned(int arrayIdx) const {
    const int unused = kWidest - m_BitSize;
    // Moves the field's top bit up to bit 63, and the signed shift back copies it downwards: 1101
    // in 4 bits becomes -3.
    return static_cast<int64_t>(GetUnsigned(arrayIdx) << unused) >> unused;
}

bool BitValueBase::CheckIndex(int arrayIdx) const {
    if (arrayIdx < 0) throw std::out_of_range("negative element index");
    if (arrayIdx < m_ArrayLength) return true;
    engine::Log::Error("配列インデックスが最大値を越えています {0} <= {1}", arrayIdx, m_ArrayLength);
    return false;
}

void BitValueBase::WriteField(uint64_t bits, int arrayIdx) {
    for (int i = 0; i < m_BitSize; ++i)
        (*m_Bits)[static_cast<size_t>(arrayIdx) * m_BitSize + i] = bits >> i & 1;
}
