/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from one font file in memory.
 * Shape gives glyph indices with advances in ems, whatever the pixel size; Rasterize turns an
 * index and a size into rows of coverage, the bottom row first. A face without a file has no
 * handles and gives hollow boxes instead. Although const, Rasterize changes the FreeType face's
 * size and glyph slot, so calls on one face must not overlap.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr float kBoxAdvance = 0.6f;
constexpr float kThickening = 0.04f;  ///< Ems.

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64.0f);
}

GlyphBitmap Box(float pixelSize) {
    GlyphBitmap box;
    // At least 3 pixels each way, so that the outline has an inside. A size of 10 gives 5 by 7.
    box.size = glm::max(Vector2Int(Vector2(0.5f, 0.72f) * pixelSize), 3);
    for (int y = 0; y < box.size.y; ++y) {
        for (int x = 0; x < box.size.x; ++x) {
            box.coverage.push_back(x == 0 || y == 0 || x == box.size.x - 1 || y == box.size.y - 1 ? 255 : 0);
        }
    }
    return box;
}

/// Sweeps a soft-edged disc over the glyph. Unlike a stroked path, this leaves no holes where strokes are
/// close.
GlyphBitmap Grown(const GlyphBitmap& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{glyph.corner - reach, glyph.size + 2 * reach, {}};
    grown.coverage.resize(grown.size.x * grown.size.y);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight is 256 up to the radius and falls to 0 over the next pixel: for a radius
            // of 1.5, a distance of 1 weighs 256 and a distance of 2 weighs 128.
            const auto weight =
                static_cast<uint16_t>(256.0f * Clamp01(radius + 1.0f - glm::length(Vector2(dx, dy))));
            if (weight == 0) continue;
            for (int y = 0; y < glyph.size.y; ++y) {
                const uint8_t* from = &glyph.coverage[y * glyph.size.x];
                uint8_t* to = &grown.coverage[(y + dy + reach) * grown.size.x + dx + reach];
                std::transform(from, from + glyph.size.x, to, to, [weight](uint8_t own, uint8_t best) {
                    // The strongest value wins instead of a sum, so overlaps cannot overflow: 255
                    // at full weight stays 255.
                    return std::max(best, static_cast<uint8_t>(own * weight >> 8));
                });
            }
        }
    }
    return grown;
}

}  // namespace

/// Each face has a library of its own, so that it can be opened on any thread.
struct FontFace::Handles {
    // Also runs when the font's constructor throws, with some handles still null. The library
    // frees its face.
    ~Handles() {
        hb_font_destroy(shaper);
        if (library) FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    FT_Pos size = 0;
};

FontFace::FontFace() {
    static std::atomic<uint64_t> lastId = 0;
    m_Id = ++lastId;
}

FontFace::FontFace(Bytes file) : FontFace() {
    // The bytes have to stay in place as long as the handles: both libraries read them there
    // without a copy.
    m_File = std::move(file);
    m_Handles = std::make_unique<Handles>();
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
    if (FT_Init_FreeType(&m_Handles->library) != 0 ||
        FT_New_Memory_Face(m_Handles->library, bytes, m_File.size(), 0, &m_Handles->face) != 0 ||
        !FT_IS_SCALABLE(m_Handles->face)) {
        throw std::runtime_error("not a scalable font");
    }
    hb_blob_t* blob = hb_blob_create(m_File.data(), m_File.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    m_Handles->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so both live on
    // until the shaper goes.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return m_Handles && FT_Get_Char_Index(m_Handles->face, character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
    std::vector<ShapedGlyph> glyphs;
    if (!m_Handles) {
        for (uint32_t i = 0; i < text.size(); ++i) glyphs.push_back({0, i, kBoxAdvance, Vector2(0.0f)});
        return glyphs;
    }
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size(), 0, -1);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures would defeat character spacing and the caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(m_Handles->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // An unscaled HarfBuzz font measures in font units: an advance of 500 at 1000 units per em is
    // 0.5.
    const float em = m_Handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                          Vector2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(const GlyphLook& look) const {
    if (!m_Handles) return Box(look.size);
    const FT_Face face = m_Handles->face;
    const FT_Pos size = std::max<FT_Pos>(ToFixed(look.size), 64);
    // A width of 0 means the same as the height, and at 72 dpi a point is a pixel.
    if (std::exchange(m_Handles->size, size) != size) FT_Set_Char_Size(face, 0, size, 72, 72);
    if (FT_Load_Glyph(face, look.id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_AUTOHINT) != 0) {
        return Box(look.size);
    }
    if (look.thicken) FT_Outline_Embolden(&face->glyph->outline, ToFixed(look.size * kThickening));
    // Moves the outline by a fraction of a pixel, which has to happen before it is rendered to a
    // bitmap.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(look.shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return Box(look.size);

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Vector2Int extent(bitmap.width, bitmap.rows);
    // A glyph without ink, such as a space, is empty and gets no box.
    if (extent.x == 0 || extent.y == 0) return {};
    // The corner is the lower left one: a top at 10 with 12 rows puts it at -2, below the
    // baseline.
    GlyphBitmap glyph{{face->glyph->bitmap_left, face->glyph->bitmap_top - extent.y}, extent, {}};
    // FreeType's first row is the top one, so the rows are taken from the last. A row can be
    // padded, so each is copied by its width.
    for (int y = extent.y - 1; y >= 0; --y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + extent.x);
    }
    return look.grow > 0.0f ? Grown(glyph, look.grow) : glyph;
}

}  // namespace engine
