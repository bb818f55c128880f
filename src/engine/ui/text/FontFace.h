#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    uint32_t id;
    uint32_t character;  ///< The first that it stands for, as an index into the shaped text.
    float advance;
    Vector2 offset;
};

/// How one glyph is to be drawn. Lengths are in pixels.
struct GlyphLook {
    uint32_t id = 0;
    float size = 0.0f;
    float grow = 0.0f;     ///< Added all round, for outlines.
    float shift = 0.0f;    ///< To the right; less than 1.
    bool thicken = false;  ///< For bold in a face that has none.

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy misreads a defaulted comparison.
    auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphBitmap {
    Vector2Int corner{0};  ///< The bottom left, from the pen.
    Vector2Int size{0};
    std::vector<uint8_t> coverage;  ///< Rows from the bottom.
};

/// Shapes and rasterises the glyphs of one font file.
class FontFace {
public:
    /// A face without characters, which draws a box for each.
    FontFace();
    /// Throws std::runtime_error when `file` is no scalable font.
    explicit FontFace(Bytes file);
    ~FontFace();

    /// Never reused, unlike the address.
    uint64_t Id() const { return m_Id; }
    bool Has(char32_t character) const;
    /// Left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphBitmap Rasterize(const GlyphLook& look) const;

private:
    struct Handles;

    uint64_t m_Id;
    Bytes m_File;
    std::unique_ptr<Handles> m_Handles;
};

}  // namespace engine
