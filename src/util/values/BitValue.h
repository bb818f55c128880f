#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BitArray = std::vector<bool>;

/// Fields of one width, packed into a bit array with the least significant bit first. Several can be laid end
/// to end in one stream. A negative index, or a copy that leaves the other array, throws std::out_of_range.
class BitValueBase {
public:
    /// Entry i is 2 to the power i: the first value that a field of i bits cannot hold.
    static constexpr std::array<uint64_t, 64> MAX_TABLE = [] {
        std::array<uint64_t, 64> powers{};
        for (size_t i = 0; i < powers.size(); ++i) powers[i] = uint64_t{1} << i;
        return powers;
    }();

    BitValueBase(const BitValueBase& other);
    BitValueBase& operator=(const BitValueBase&) = delete;

    /// Stays as it is once Clear has given the value a new array.
    const std::shared_ptr<BitArray>& Bits() const { return m_Bits; }
    int BitSize() const { return m_BitSize; }
    int ArrayLength() const { return m_ArrayLength; }

    /// Both return the number of bits copied.
    int CopyFrom(const BitArray& src, int srcidx);
    int CopyTo(BitArray& dst, int dstidx) const;
    void Clear();

    /// The member as a bit-packed value, or null when it is something else or holds nothing.
    template <class Record, class Member>
    static BitValueBase* FieldToBitValue(Member Record::*fi, Record& th) {
        if constexpr (std::derived_from<Member, BitValueBase>) {
            return &(th.*fi);
        } else if constexpr (requires { static_cast<BitValueBase*>(&*(th.*fi)); }) {
            return th.*fi ? &*(th.*fi) : nullptr;
        } else {
            return nullptr;
        }
    }

protected:
    /// `bitSize` is 1 to 64. There is at least one element.
    BitValueBase(int bitSize, int arrayLength);
    ~BitValueBase() = default;

    bool SetUnsigned(uint64_t value, int arrayIdx);
    bool SetSigned(int64_t value, int arrayIdx);
    /// An index beyond the end is logged and reads element 0.
    uint64_t GetUnsigned(int arrayIdx) const;
    int64_t GetSigned(int arrayIdx) const;

private:
    bool CheckIndex(int arrayIdx) const;
    void WriteField(uint64_t bits, int arrayIdx);

    int m_BitSize;
    int m_ArrayLength;
    std::shared_ptr<BitArray> m_Bits;
};

template <std::integral T>
class BitValue : public BitValueBase {
public:
    BitValue() : BitValue(kIsBool ? 32 : 8 * sizeof(T)) {}
    explicit BitValue(int bitSize, int arrayLength = 1) : BitValueBase(bitSize, arrayLength) {}

    static constexpr bool IsUnsigned() { return std::is_unsigned_v<T>; }

    /// A value that the width cannot hold is logged and refused.
    bool Set(T v, int arrayIdx = 0) {
        return IsUnsigned() ? SetUnsigned(v, arrayIdx) : SetSigned(v, arrayIdx);
    }
    /// Stops at the first value refused.
    bool Set(const std::vector<T>& values) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (!Set(values[i], static_cast<int>(i))) return false;
        }
        return true;
    }

    /// A bool is its field's first bit here, but any bit of it in GetArray.
    T Get(int arrayIdx = 0) const { return kIsBool ? GetUnsigned(arrayIdx) & 1 : Whole(arrayIdx); }
    std::vector<T> GetArray() const {
        std::vector<T> values;
        for (int i = 0; i < ArrayLength(); ++i) values.push_back(Whole(i));
        return values;
    }
    operator T() const { return Get(); }
    operator std::vector<T>() const { return GetArray(); }

    struct Element {
        operator T() const { return owner.Get(index); }
        const Element& operator=(T value) const {
            owner.Set(value, index);
            return *this;
        }

        BitValue& owner;
        int index;
    };
    Element operator[](int idx) { return {*this, idx}; }
    T operator[](int idx) const { return Get(idx); }

    /// Tests element 0; both ends are included.
    bool IsRange(T min, T max) const { return min <= Get() && Get() <= max; }

    std::string ToString() const {
        if (ArrayLength() == 1) return TextOf(Get());
        std::string text;
        for (const T value : GetArray()) text += (text.empty() ? "[" : ",") + TextOf(value);
        return text + "]";
    }

private:
    static constexpr bool kIsBool = std::same_as<T, bool>;

    T Whole(int index) const {
        return IsUnsigned() ? static_cast<T>(GetUnsigned(index)) : static_cast<T>(GetSigned(index));
    }
    static std::string TextOf(T value) { return !kIsBool ? std::to_string(value) : value ? "True" : "False"; }
};
