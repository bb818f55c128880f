/*
 * Decodes pictures to RGBA, writes them as PNG and shrinks them. Bitmaps keep their bottom row
 * first, while stb_image works from the top, so Decode and ToPng both flip the rows.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// More than any GL takes, and little enough that a damaged header cannot ask for all memory.
constexpr int kLargestSide = 16384;

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so the size is checked before any memory is taken for the pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || width > kLargestSide ||
        height > kLargestSide) {
        throw std::runtime_error("it is no picture");
    }
    // The 4 asks for RGBA whatever the file holds, which the copy below relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) throw std::runtime_error("the picture is damaged");

    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.m_Pixels.data()), pixels.get(), bitmap.Pixels().size_bytes());
    bitmap.FlipRows();
    return bitmap;
}

Bytes Bitmap::ToPng() const {
    // Flips a copy, as this bitmap must not change.
    Bitmap rows = *this;
    rows.FlipRows();
    Bytes png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<Bytes*>(out)->append(static_cast<const char*>(data), size);
    };
    if (IsEmpty() || !stbi_write_png_to_func(append, &png, m_Width, m_Height, 4, rows.m_Pixels.data(), 0)) {
        throw std::runtime_error("the picture cannot be written as PNG");
    }
    return png;
}

void Bitmap::FlipRows() {
    const auto row = [this](int y) { return m_Pixels.begin() + static_cast<ptrdiff_t>(y) * m_Width; };
    // Swaps from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_Height - 1 - y));
}

Bitmap Bitmap::Reduced(int factor) const {
    factor = std::max(factor, 1);
    // Rounds down, so leftover rows and columns are ignored: a side of 10 reduced by 4 becomes 2.
    Bitmap result(m_Width / factor, m_Height / factor);
    for (int y = 0; y < result.m_Height; ++y) {
        for (int x = 0; x < result.m_Width; ++x) {
            Vector4 sum(0.0f);
            for (int i = 0; i < factor * factor; ++i) {
                const Vector4 c =
                    Color::From(At(x * factor + i % factor, y * factor + i / factor)).ToVector();
                // Colours are weighted by alpha so that transparent pixels do not tint the result.
                // One opaque red pixel among three clear ones gives pure red with an alpha of
                // 0.25.
                sum += Vector4(Vector3(c) * c.a, c.a);
            }
            // A wholly clear block would divide by zero; its pixel keeps the fill.
            if (sum.a == 0.0f) continue;
            result.At(x, y) = Color::From(Vector4(Vector3(sum) / sum.a, sum.a / (factor * factor))).ToBytes();
        }
    }
    return result;
}

}  // namespace engine
