/*
 * Builds the quads of a finished layout in coats, each over the whole text: shadow, then outline,
 * then face. Each glyph comes from the shared atlas in pixels, and its corners are divided back
 * into the layout's units. Only one texture is returned for the mesh, so when the page runs out of
 * room all coats are built again on a new one.
 */
#include "engine/ui/text/TextMesh.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kLargestRaster = 256.0f;     ///< Pixels; larger glyphs are magnified.
constexpr float kFinelyPlacedBelow = 36.0f;  ///< Pixels; smaller glyphs are placed to a third of a pixel.
constexpr float kLargestGrowth = 24.0f;      ///< Pixels.
constexpr float kSlant = 0.2f;
constexpr float kReadingOutline = 0.75f;
constexpr int kPageAttempts = 4;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// One coat of all glyphs: shadow, outline or face.
struct Coat {
    Color color;
    float grow;
    Vector2 offset;
    bool takesTagColors;
};

/// False when the atlas ran out of room.
bool AddCoat(MeshBuilder& mesh, const TextLayout& layout, Vector2 topLeft, const Coat& coat, float alpha,
             float pixelsPerUnit) {
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // At size 100 and 4 pixels per unit the scale is 2.56 instead of 4. The corners are
        // divided by the same scale, so the glyph keeps its size in the layout.
        const float scale = std::min(pixelsPerUnit, kLargestRaster / glyph.size);
        const float grow = coat.grow * (glyph.isReading ? kReadingOutline : 1.0f);
        const Vector2 exact = (topLeft + glyph.pen) * scale;
        const float x = RoundTo(exact.x, glyph.size * scale < kFinelyPlacedBelow ? 1.0f / 3.0f : 1.0f);
        // The small addition keeps an x just under a whole number, through rounding errors, from
        // falling to the pixel before. An x of 12.333 gives a pen of 12 and a shift of 21/64.
        const Vector2 pen(std::floor(x + 0.01f), std::round(exact.y));
        // Rounded steps let glyphs of almost the same size share an atlas entry.
        const GlyphLook look{glyph.id, RoundTo(glyph.size * scale, 0.125f),
                             std::min(RoundTo(grow * scale, 0.125f), kLargestGrowth),
                             std::abs(RoundTo(x - pen.x, 1.0f / 64.0f)), glyph.thicken};
        const GlyphAtlas::Entry* entry = GlyphAtlas::Get().Find(*glyph.face, look);
        if (!entry) return false;
        if (entry->pixels.width == 0.0f) continue;

        Color color = coat.takesTagColors ? glyph.color.value_or(coat.color) : coat.color;
        color.a *= alpha;
        const Color32 bytes = color.ToBytes();
        const auto corner = [&](float right, float up) {
            const Vector2 share(right, up);
            Vector2 point = entry->pixels.Min() + entry->pixels.Size() * share;
            // Italics lean by height above the baseline: 10 pixels up moves a point 2 to the
            // right.
            point.x = point.x * layout.WidthScale() + (glyph.italic ? point.y * kSlant : 0.0f);
            return UiVertex{Vector3((pen + point + glm::round(coat.offset * scale)) / scale, 0.0f), bytes,
                            entry->uv.Min() + entry->uv.Size() * share};
        };
        mesh.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> BuildTextMesh(MeshBuilder& mesh, const TextLayout& layout, Vector2 topLeft,
                                       const TextPaint& paint, float pixelsPerUnit) {
    // An invisible outline has no width, so it does not widen the shadow either.
    const float outline = paint.outlineColor.a > 0.0f ? std::max(paint.outlineWidth, 0.0f) : 0.0f;
    const Coat coats[] = {
        {paint.shadowColor, outline, paint.shadowOffset, false},
        {outline > 0.0f ? paint.outlineColor : Color::Clear(), outline, Vector2(0.0f), false},
        {paint.color.WithAlpha(1.0f), 0.0f, Vector2(0.0f), true}};
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (int attempt = 0; attempt < kPageAttempts; ++attempt) {
        // Starting from 1024, the attempts use the current page, an empty one of 1024, then 2048
        // and 4096.
        if (attempt > 0) atlas.StartPage(attempt > 1);
        // Quads from a failed attempt point into the page that was replaced.
        mesh.Clear();
        const bool whole = std::ranges::all_of(coats, [&](const Coat& coat) {
            // An invisible coat counts as done and takes no room in the atlas.
            return coat.color.a <= 0.0f || AddCoat(mesh, layout, topLeft, coat, paint.color.a, pixelsPerUnit);
        });
        if (whole) break;
    }
    return atlas.Page();
}

}  // namespace engine
