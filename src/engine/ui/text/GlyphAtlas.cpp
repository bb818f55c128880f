/*
 * Rasterises glyphs when they are first asked for and packs them into one square texture, keeping
 * a map of where each went. A request that misses the map passes through the face, the shelves and
 * an upload. When no shelf has room the caller gets null and has to start a page, which drops
 * texture, entries and shelves together, because positions hold for one page only.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int kFirstPageSize = 1024;
constexpr int kLargestPageSize = 4096;
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return Engine::Service<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : m_Page(std::make_shared<Texture>(kFirstPageSize, kFirstPageSize)) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontFace& face, const GlyphLook& look) {
    const std::pair key(face.Id(), look);
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) return &found->second;
    const GlyphBitmap glyph = face.Rasterize(look);
    // A blank glyph is remembered with a default entry, so it takes no room and is not rasterised
    // again.
    if (glyph.coverage.empty()) return &m_Entries[key];

    // The clear margin is drawn too, so that the edges stay smooth when a label is scaled or turned.
    const Vector2Int size = glyph.size + 2;
    const std::optional<Vector2Int> corner = Allocate(size);
    // Nothing is stored on failure, so the same request can be made again after StartPage.
    if (!corner) return nullptr;
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x)
            pixels.At(x + 1, y + 1) = {255, 255, 255, glyph.coverage[y * glyph.size.x + x]};
    }
    m_Page->SetRegion(*corner, pixels);
    const Vector2 page = m_Page->Size();
    return &(m_Entries[key] = {Rect::FromCorners(glyph.corner - 1, glyph.corner - 1 + size),
                               Rect::FromCorners(Vector2(*corner) / page, Vector2(*corner + size) / page)});
}

void GlyphAtlas::StartPage(bool larger) {
    const int size = std::min(m_Page->Width() * (larger ? 2 : 1), kLargestPageSize);
    m_Page = std::make_shared<Texture>(size, size);
    m_Entries.clear();
    m_Shelves.clear();
}

std::optional<Vector2Int> GlyphAtlas::Allocate(Vector2Int size) {
    // Heights are rounded up to a multiple of 8, so 21 becomes 24, and glyphs of nearly equal
    // height share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= m_Page->Width()) {
            return std::exchange(shelf.next, shelf.next + Vector2Int(size.x, 0));
        }
    }
    const int bottom = m_Shelves.empty() ? 0 : m_Shelves.back().next.y + m_Shelves.back().height;
    if (bottom + height > m_Page->Height() || size.x > m_Page->Width()) return std::nullopt;
    m_Shelves.push_back({{size.x, bottom}, height});
    return Vector2Int(0, bottom);
}

}  // namespace engine
