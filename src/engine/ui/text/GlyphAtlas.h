#pragma once

#include <map>

#include "engine/ui/text/FontFace.h"

namespace engine {

class Texture;

/// Keeps rasterised glyphs in a texture that all labels share. When that is full it starts a new one; the old
/// one lives on for as long as a label's mesh uses it.
class GlyphAtlas {
public:
    struct Entry {
        Rect pixels;  ///< From the pen; empty for a blank glyph.
        Rect uv;
    };

    static GlyphAtlas& Get();
    GlyphAtlas();

    const std::shared_ptr<Texture>& Page() const { return m_Page; }
    /// Null when the page has no room for it.
    const Entry* Find(const FontFace& face, const GlyphLook& look);
    /// `larger` is for a text that did not fit on an empty page.
    void StartPage(bool larger);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        Vector2Int next;
        int height;
    };

    std::optional<Vector2Int> Allocate(Vector2Int size);

    std::shared_ptr<Texture> m_Page;
    std::map<std::pair<uint64_t, GlyphLook>, Entry> m_Entries;
    std::vector<Shelf> m_Shelves;
};

}  // namespace engine
