/*
 * Draws page shapes in software, straight into a bitmap. The drawing calls turn page units into
 * pixels, walk the pixels that the innermost clip leaves, and blend a colour into them by how much
 * the shape covers. Boxes share one coverage test, while words use glyph bitmaps kept for the
 * painter's life. Later calls paint over earlier ones, and a pushed clip stays in force until it
 * is popped.
 */
#include "engine/ui/web/PagePainter.h"

#include <cmath>

#include "engine/ui/Projection.h"

namespace engine {
namespace {

constexpr float kSlant = 0.2f;
constexpr float kLargestGlyph = 512.0f;  ///< Pixels.
constexpr int kMostSamples = 4;          ///< Along each side of a pixel of a reduced picture.

/// How much of the pixel lies in the box, whose sides are on whole pixels.
float Coverage(const PagePainter::Box& box, int x, int y) {
    const Vector2 half = box.rect.Size() * 0.5f;
    const Vector2 point = Vector2(x + 0.5f, y + 0.5f) - box.rect.Center();
    const int corner = point.y < 0.0f ? (point.x < 0.0f ? 0 : 1) : (point.x < 0.0f ? 3 : 2);
    // Held to half the shorter side, so an oversized radius gives a circle or a pill. A negative
    // one, which `Border` can pass, gives a square corner.
    const float radius = std::max(std::min({box.radii[corner], half.x, half.y}), 0.0f);
    // How far the pixel is past the centre of the corner's circle. Unless both parts are positive
    // it is wholly in or out. In a 10 by 10 box of radius 4, pixel (1, 0) gets (2.5, 3.5), of
    // length 4.3, and so a coverage of 4.5 - 4.3 = 0.2.
    const Vector2 beyond = glm::abs(point) - half + radius;
    if (beyond.x <= 0.0f || beyond.y <= 0.0f) return std::max(beyond.x, beyond.y) < radius ? 1.0f : 0.0f;
    return Clamp01(radius + 0.5f - glm::length(beyond));
}

/// Bilinear and premultiplied, from 0 to 255. `share` runs from the top left.
Vector4 Sample(const Bitmap& picture, Vector2 share) {
    // Picture rows run upwards, hence the flip. Taking off a half puts pixel centres on whole
    // numbers: share 0.5 of a picture 4 wide is 1.5, midway between pixels 1 and 2.
    const Vector2 point = Vector2(share.x, 1.0f - share.y) * Vector2(picture.Size()) - 0.5f;
    const Vector2 first = glm::floor(point);
    const auto at = [&](int right, int up) {
        const Vector2Int place =
            glm::clamp(Vector2Int(first) + Vector2Int(right, up), Vector2Int(0), picture.Size() - 1);
        const Color32 color = picture.At(place.x, place.y);
        return Vector4(Vector3(color.r, color.g, color.b) * (color.a / 255.0f), color.a);
    };
    const Vector2 weight = point - first;
    return glm::mix(glm::mix(at(0, 0), at(1, 0), weight.x), glm::mix(at(0, 1), at(1, 1), weight.x), weight.y);
}

}  // namespace

PagePainter::PagePainter(Rect area, float scale) : m_Area(area), m_Scale(scale) {
    m_Clips.push_back(ToPixels(area));
    m_Pixels =
        Bitmap(static_cast<int>(m_Clips[0].width), static_cast<int>(m_Clips[0].height), {255, 255, 255, 255});
}

void PagePainter::PushClip(Rect rect) {
    m_Clips.push_back(Intersection(m_Clips.back(), ToPixels(rect)));
}

void PagePainter::PopClip() {
    // The first clip is the bitmap's own bounds and has to stay, as `Blend` checks none.
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

Rect PagePainter::ToPixels(Rect rect) const {
    // Rounds corners, not sizes, so that neighbours still meet. At 1.2 pixels a unit, spans 1 to 2
    // and 2 to 3 become pixels 1 to 2 and 2 to 4.
    return Rect::FromCorners(glm::round((rect.Min() - m_Area.Min()) * m_Scale),
                             glm::round((rect.Max() - m_Area.Min()) * m_Scale));
}

template <class Paint>
void PagePainter::ForEachPixel(Rect pixels, Paint paint) {
    const Vector2Int first = glm::max(pixels.Min(), m_Clips.back().Min());
    const Vector2Int end = glm::min(pixels.Max(), m_Clips.back().Max());
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) paint(x, y);
    }
}

void PagePainter::Blend(int x, int y, Color32 color, float coverage) {
    const int alpha = static_cast<int>(std::lround(color.a * coverage));
    if (alpha <= 0) return;
    Color32& pixel = m_Pixels.At(x, y);
    const auto mix = [alpha](int under, int over) {
        return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
    };
    pixel = alpha == 255 ? color
                         : Color32{mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
}

void PagePainter::Fill(const Box& box, Color32 color) {
    if (color.a == 0) return;
    const Box shape = ToPixels(box);
    const bool square = shape.radii == Vector4(0.0f);
    ForEachPixel(shape.rect,
                 [&](int x, int y) { Blend(x, y, color, square ? 1.0f : Coverage(shape, x, y)); });
}

void PagePainter::Border(const Box& box, const std::array<Edge, 4>& edges) {
    Vector4 widths;
    // Whole pixels keep edges crisp. A width of 1 unit gives 1 pixel at scale 1.2 and 2 at scale
    // 1.3; a quarter of a pixel or less vanishes.
    for (int i = 0; i < 4; ++i) widths[i] = std::ceil(edges[i].width * m_Scale - 0.25f);
    if (glm::all(glm::lessThanEqual(widths, Vector4(0.0f)))) return;

    const Box outer = ToPixels(box);
    const Vector2 min = outer.rect.Min(), max = outer.rect.Max();
    const Vector2 innerMin = min + Vector2(widths[0], widths[1]);
    // Edges wider than the box leave an empty inside, not a negative one. A radius and a width of
    // the same index adjoin, so a corner shrinks by one of its own edges.
    const Box inner{Rect::FromCorners(innerMin, glm::max(innerMin, max - Vector2(widths[2], widths[3]))),
                    outer.radii - widths};
    ForEachPixel(outer.rect, [&](int x, int y) {
        const float hollow = Coverage(inner, x, y);
        if (hollow == 1.0f) return;
        // A pixel belongs to the edge that it is least far through.
        const Vector4 depths =
            (Vector4(x - min.x, y - min.y, max.x - x - 1, max.y - y - 1) + 0.5f) / glm::max(widths, 1e-3f);
        int nearest = 0;
        // With 4 pixels at the left and 2 at the top, pixel (1, 0) has depths 0.375 and 0.25, and
        // goes to the top edge.
        for (int i = 1; i < 4; ++i) nearest = depths[i] < depths[nearest] ? i : nearest;
        Blend(x, y, edges[nearest].color, Coverage(outer, x, y) - hollow);
    });
}

void PagePainter::Picture(const Box& box, const Bitmap& picture, Rect place, bool tiledX, bool tiledY) {
    const Box shape = ToPixels(box);
    const Rect tile = ToPixels(place);
    if (picture.IsEmpty() || tile.width < 1.0f || tile.height < 1.0f) return;

    // A picture 300 wide shown 100 wide takes 3 by 3 samples a pixel; an enlarged one takes a
    // single sample.
    const int samples = std::min(static_cast<int>(std::ceil(picture.Width() / tile.width)), kMostSamples);
    ForEachPixel(shape.rect, [&](int x, int y) {
        const Vector2 offset = Vector2(x, y) - tile.Min();
        const Vector2 lap = glm::floor(offset / tile.Size());
        if ((lap.x != 0.0f && !tiledX) || (lap.y != 0.0f && !tiledY)) return;
        Vector4 sum(0.0f);
        for (int i = 0; i < samples * samples; ++i) {
            const Vector2 within = (Vector2(i % samples, i / samples) + 0.5f) / static_cast<float>(samples);
            sum += Sample(picture, (offset + within) / tile.Size() - lap);
        }
        if (sum.a <= 0.0f) return;
        const auto channel = [&](int i) { return static_cast<uint8_t>(sum[i] / sum.a * 255.0f + 0.4f); };
        Blend(x, y, {channel(0), channel(1), channel(2), 255},
              sum.a / (255.0f * samples * samples) * Coverage(shape, x, y));
    });
}

void PagePainter::Words(const ShapedText& text, Vector2 pen, float size, bool italic, Color32 color) {
    size *= m_Scale;
    if (size < 1.0f || size > kLargestGlyph) return;
    pen = (pen - m_Area.Min()) * m_Scale;
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        // Glyphs stand on thirds of a pixel across and on whole pixels down. 10.4 becomes 10.333:
        // origin 10, with the third left to the rasteriser. The pen itself stays unrounded, so
        // errors do not add up.
        const float exact = std::round((pen.x + glyph.offset.x * size) * 3.0f) / 3.0f;
        const Vector2Int origin(std::floor(exact), std::round(pen.y - glyph.offset.y * size));
        pen.x += glyph.advance * size;

        // Rounding again removes float noise from the difference, so that equal thirds find the
        // same cached bitmap.
        const GlyphLook look{glyph.id, size, 0.0f, std::round((exact - origin.x) * 3.0f) / 3.0f,
                             glyph.thicken};
        const auto [entry, isNew] = m_Glyphs.try_emplace({glyph.face->Id(), look});
        if (isNew) entry->second = glyph.face->Rasterize(look);
        const GlyphBitmap& shape = entry->second;

        for (int row = 0; row < shape.size.y; ++row) {
            const int height = shape.corner.y + row;
            // Italics are upright glyphs sheared by rows: the row 10 pixels above the baseline
            // moves 2 to the right.
            const int left = origin.x + shape.corner.x + (italic ? static_cast<int>(height * kSlant) : 0);
            const Vector2 corner(left, origin.y - height - 1);
            ForEachPixel(Rect::FromCorners(corner, corner + Vector2(shape.size.x, 1)), [&](int x, int y) {
                Blend(x, y, color, shape.coverage[row * shape.size.x + x - left] / 255.0f);
            });
        }
    }
}

}  // namespace engine
