#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace QelEngineBase {

/// Copies plain structures from and to bytes. Both give the size, and throw when it does not fit.
class QelMem {
public:
    template <class T>
    static int CopyMemory(T& dst, std::span<const uint8_t> src, int src_pointa) {
        std::memcpy(&dst, PlaceOf<T>(src, src_pointa), sizeof(T));
        return sizeof(T);
    }

    template <class T>
    static int CopyMemory(std::span<uint8_t> dst, int dest_pointa, const T& src) {
        std::memcpy(PlaceOf<T>(dst, dest_pointa), &src, sizeof(T));
        return sizeof(T);
    }

private:
    template <class T, class Byte>
    static Byte* PlaceOf(std::span<Byte> bytes, int offset) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (offset < 0 || offset + sizeof(T) > bytes.size()) {
            throw std::out_of_range("the structure does not lie within the bytes");
        }
        return bytes.data() + offset;
    }
};

}  // namespace QelEngineBase
