#pragma once

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

namespace engine {

/// Whether a line may end between these two characters.
bool MayBreakBetween(char32_t before, char32_t after);

/// A text's glyphs, whatever its size and the room that it gets. This is the costly step of setting it.
struct ShapedText {
    struct Glyph : ShapedGlyph {
        const FontFace* face;
        bool thicken;  ///< It is bold, and its face is not.
    };

    ShapedText(std::string_view source, const TextStyle& style);

    Markup markup;
    std::vector<Glyph> glyphs;
    std::vector<std::vector<Glyph>> readings;  ///< One for each of the markup's.
    std::vector<float> advances;               ///< Of each character, in ems.
    std::vector<bool> mayBreakBefore;          ///< For each character.
};

}  // namespace engine
