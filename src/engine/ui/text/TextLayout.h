#pragma once

#include <limits>

#include "engine/ui/text/ShapedText.h"

namespace engine {

/// A shaped text set in a box. Positions run from the box's top left corner, with y upwards.
class TextLayout {
public:
    /// As a side of the box: the text takes what it needs.
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    struct Glyph {
        const FontFace* face;
        uint32_t id;
        Vector2 pen;  ///< On the baseline.
        float size;
        float advance;
        std::optional<Color> color;
        bool thicken;
        bool italic;
        bool isReading;
    };

    TextLayout(const ShapedText& text, const TextStyle& style, Vector2 box);

    /// The text's glyphs, in order, and then those of the readings.
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    /// The room that the text takes.
    Vector2 Size() const { return m_Size; }
    /// What auto size settled on.
    float FontSize() const { return m_Fit.fontSize; }
    float WidthScale() const { return m_Fit.widthScale; }
    /// The x behind that many characters, for a caret in a text of one line.
    float PenAfter(size_t characters) const;

private:
    struct Fit {
        float fontSize;
        float widthScale;
        float lineSpacing;
    };

    struct Cell {
        float before;   ///< Room made for a reading that is wider than its base.
        float advance;  ///< With `before` and any room behind.
        Vector2 pen;
    };

    struct Line {
        size_t first, end;
        float width;
        float baseline;  ///< From the text's top, downwards.
    };

    void ChooseFit(const ShapedText& text, const TextStyle& style, Vector2 box);
    /// Returns whether the text fits.
    bool Flow(const ShapedText& text, const TextStyle& style, Vector2 box, Fit fit);
    void MeasureCells(const ShapedText& text, const TextStyle& style);
    /// Returns false if a word had to be split.
    bool BreakLines(const ShapedText& text, float width, float trailingRoom);
    void StackLines(const Markup& markup);
    void PlaceGlyphs(const ShapedText& text, const TextStyle& style, Vector2 box);
    void PlaceReadings(const ShapedText& text);
    float ReadingWidth(const ShapedText& text, size_t index) const;
    void AddGlyph(const ShapedText::Glyph& glyph, Vector2& pen, float size, const CharacterLook& look,
                  bool isReading);

    Fit m_Fit{};
    std::vector<Cell> m_Cells;  ///< One for each character.
    std::vector<Line> m_Lines;
    std::vector<Glyph> m_Glyphs;
    Vector2 m_Size{0.0f};
};

}  // namespace engine
