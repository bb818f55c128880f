#pragma once

#include <map>

#include "engine/render/Bitmap.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

/// Paints the boxes, pictures and words of a web page into opaque pixels. Its arguments are in page units,
/// with y running downwards, and its bitmap starts with the top row.
class PagePainter {
public:
    struct Box {
        Rect rect;
        Vector4 radii{0.0f};  ///< Clockwise from the top left.
    };
    struct Edge {
        float width = 0.0f;
        Color32 color{0, 0, 0, 0};
    };

    /// White, with the part `area` of the page at `scale` pixels a unit.
    PagePainter(Rect area, float scale);

    const Rect& Area() const { return m_Area; }
    Bitmap TakePixels() { return std::move(m_Pixels); }

    void PushClip(Rect rect);
    void PopClip();

    void Fill(const Box& box, Color32 color);
    /// The edges are left, top, right and bottom, and lie inside the box.
    void Border(const Box& box, const std::array<Edge, 4>& edges);
    /// Shows the picture at `place`, or with `tiled` repeats it from there, inside `box`.
    void Picture(const Box& box, const Bitmap& picture, Rect place, bool tiledX, bool tiledY);
    /// `pen` is on the baseline.
    void Words(const ShapedText& text, Vector2 pen, float size, bool italic, Color32 color);

private:
    Rect ToPixels(Rect rect) const;
    Box ToPixels(const Box& box) const { return {ToPixels(box.rect), box.radii * m_Scale}; }
    /// Calls `paint(x, y)` for each pixel of `pixels` that the clip leaves.
    template <class Paint>
    void ForEachPixel(Rect pixels, Paint paint);
    void Blend(int x, int y, Color32 color, float coverage);

    Rect m_Area;
    float m_Scale;
    Bitmap m_Pixels;
    std::vector<Rect> m_Clips;  ///< In pixels; each lies inside the one before.
    std::map<std::pair<uint64_t, GlyphLook>, GlyphBitmap> m_Glyphs;
};

}  // namespace engine
