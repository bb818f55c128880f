#pragma once

#include <memory>

#include "engine/ui/Alignment.h"

namespace engine {

class Font;

/// All that decides where a text's glyphs go.
struct TextStyle {
    std::shared_ptr<Font> font;  ///< Null for the default.
    float fontSize = 28.0f;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool richText = true;  ///< Whether tags are read.
    bool ruby = false;     ///< Whether <r=reading>base</r> is one of them.

    /// Takes the largest size in this range at which the text fits, in place of fontSize.
    bool autoSize = false;
    float minFontSize = 16.0f;
    float maxFontSize = 0.0f;  ///< 0 for fontSize.
    float widthAdjust = 0.0f;  ///< Per cent by which auto size may narrow the glyphs before it shrinks them.
    float lineSpacingAdjust = 0.0f;  ///< Zero or less: the line spacing that auto size may add before that.

    // Added, in hundredths of the font size.
    float lineSpacing = 0.0f;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
