#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace engine {

/// What the tags around a character say.
struct CharacterLook {
    float scale = 1.0f;  ///< Of the style's font size.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// A text with its tags read. A tag that is unknown, malformed or never closed stays in it as text.
struct Markup {
    struct Reading {
        size_t first, end;  ///< Its base's characters; never none.
        std::u32string text;
    };

    Markup(std::string_view source, const TextStyle& style);

    std::u32string characters;
    std::vector<CharacterLook> looks;  ///< One for each character.
    std::vector<Reading> readings;     ///< In order, without overlaps.
};

}  // namespace engine
