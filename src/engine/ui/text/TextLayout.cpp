/*
 * Sets a shaped text in a box: settles on a fit, breaks and stacks the lines, and places the
 * glyphs. ChooseFit tries fits through Flow, and each try overwrites the cells, lines and size, so
 * the last one tried is the one that stands. Only then are glyphs placed, which gives the cells
 * their pens, and after them the readings, which are set from those pens. Lines are stacked with
 * baselines that count downwards, and the sign is turned when the pens are set.
 */
#include "engine/ui/text/TextLayout.h"

#include <utility>

namespace engine {
namespace {

// In ems, and the same for all fonts: a fallback glyph does not move its line, and both capitals and kanji
// stand in the middle of it.
constexpr float kAscent = 1.0f;
constexpr float kDescent = 0.26f;
constexpr float kReadingSize = 0.5f;
constexpr float kReadingBaseline = 0.98f;
constexpr float kAscentWithReading = 1.46f;
constexpr float kReadingOverhang = 0.25f;  ///< Over a neighbour that has no reading.

constexpr float kSlack = 0.01f;  ///< Units, so that a box of a text's measured size holds it.

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, Vector2 box) {
    ChooseFit(text, style, box);
    PlaceGlyphs(text, style, box);
    PlaceReadings(text);
}

float TextLayout::PenAfter(size_t characters) const {
    if (characters == 0 || m_Cells.empty()) return 0.0f;
    const Cell& cell = m_Cells[std::min(characters, m_Cells.size()) - 1];
    // The pen already stands behind `before`, which the advance includes too, so it is taken off
    // once. A count beyond the text gives the end of the last character.
    return cell.pen.x - cell.before + cell.advance;
}

void TextLayout::ChooseFit(const ShapedText& text, const TextStyle& style, Vector2 box) {
    const auto fits = [&](Fit fit) { return Flow(text, style, box, fit); };
    const float largest = style.autoSize && style.maxFontSize > 0.0f ? style.maxFontSize : style.fontSize;
    // Without auto size this first try stands, whether it fits or not.
    if (fits({largest, 1.0f, style.lineSpacing}) || !style.autoSize) return;

    // Close up the lines, then narrow the glyphs, and only then shrink them.
    const float spacing = style.lineSpacing + std::min(style.lineSpacingAdjust, 0.0f);
    // In percent; glyphs keep at least half their width.
    const float mostNarrowing = std::clamp(style.widthAdjust, 0.0f, 50.0f);
    float size = largest;
    // Reads `size` anew at each call, so the loop below tests the size that it has just lowered.
    const auto fitsNarrowed = [&] { return fits({size, 1.0f - mostNarrowing / 100.0f, spacing}); };
    while (!fitsNarrowed() && size > std::max(style.minFontSize, 1.0f)) {
        // Lowers the size by about 3 percent and at least one unit, from 40 to 38 for example, and
        // stops at the minimum.
        size = std::max({std::ceil(size * 0.97f) - 1.0f, style.minFontSize, 1.0f});
    }
    // The size was found with the narrowest glyphs, so this looks for the least narrowing that
    // also fits. With a limit of 5 it tries 0, 2 and 4.
    for (float narrowing = 0.0f; narrowing < mostNarrowing; narrowing += 2.0f) {
        if (fits({size, 1.0f - narrowing / 100.0f, spacing})) return;
    }
    // The failed tries have overwritten the layout, so the narrowest fit is flowed again. It also
    // stands when even the smallest size does not fit.
    fitsNarrowed();
}

bool TextLayout::Flow(const ShapedText& text, const TextStyle& style, Vector2 box, Fit fit) {
    // Set first, because all the measuring below reads it.
    m_Fit = fit;
    MeasureCells(text, style);
    // The spacing behind a line's last character takes no room in the box. With a spacing of 10 at
    // size 40 and full width, that is 4 units.
    const float trailingRoom = style.characterSpacing / 100.0f * fit.fontSize * fit.widthScale;
    const bool wordsWhole = BreakLines(text, style.wrap ? box.x + kSlack : kUnbounded, trailingRoom);
    StackLines(text.markup);
    // A split word counts as not fitting, even if the lines do, so that auto size goes on
    // shrinking.
    return wordsWhole && m_Size.x <= box.x + kSlack && m_Size.y <= box.y + kSlack;
}

float TextLayout::ReadingWidth(const ShapedText& text, size_t index) const {
    float ems = 0.0f;
    for (const ShapedText::Glyph& glyph : text.readings[index]) ems += glyph.advance;
    const float scale = text.markup.looks[text.markup.readings[index].first].scale;
    return ems * kReadingSize * scale * m_Fit.fontSize * m_Fit.widthScale;
}

void TextLayout::MeasureCells(const ShapedText& text, const TextStyle& style) {
    const Markup& markup = text.markup;
    const float em = m_Fit.fontSize * m_Fit.widthScale;
    m_Cells.assign(markup.characters.size(), {0.0f, 0.0f, Vector2(0.0f)});
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        const float extra =
            style.characterSpacing + (markup.characters[i] == U' ' ? style.wordSpacing : 0.0f);
        // Characters without an advance, such as a newline or the later ones of a ligature, get no
        // spacing either. An advance of 0.5 at scale 2 with a spacing of 10 and an em of 20 gives
        // (1.0 + 0.1) * 20 = 22.
        if (text.advances[i] > 0.0f)
            m_Cells[i].advance = (text.advances[i] * markup.looks[i].scale + extra / 100.0f) * em;
    }

    for (size_t r = 0; r < markup.readings.size(); ++r) {
        const Markup::Reading& reading = markup.readings[r];
        float base = 0.0f;
        for (size_t i = reading.first; i < reading.end; ++i) base += m_Cells[i].advance;
        // What the reading sticks out on each side; negative when it is narrower than its base.
        const float excess = (ReadingWidth(text, r) - base) * 0.5f;
        // There is a neighbour without a reading on this side. At either end of the text there is
        // none, so nothing may hang over there.
        const bool freeBefore = reading.first > (r > 0 ? markup.readings[r - 1].end : 0);
        const bool freeBehind =
            reading.end < (r + 1 < markup.readings.size() ? markup.readings[r + 1].first : m_Cells.size());
        const auto room = [&](bool free) {
            // With an em of 20, a reading that sticks out by 8 may hang 5 over a free neighbour,
            // which leaves 3 to make room for. On a side that is not free it is the full 8.
            return std::max(excess - (free ? kReadingOverhang * em : 0.0f), 0.0f);
        };
        m_Cells[reading.first].before = room(freeBefore);
        m_Cells[reading.first].advance += room(freeBefore);
        m_Cells[reading.end - 1].advance += room(freeBehind);
    }
}

bool TextLayout::BreakLines(const ShapedText& text, float width, float trailingRoom) {
    const std::u32string& characters = text.markup.characters;
    m_Lines.clear();
    bool wordsWhole = true;
    for (size_t first = 0; first < characters.size();) {
        Line line{first, first, 0.0f, 0.0f};
        std::optional<Line> atLastBreak;
        for (float pen = 0.0f; line.end < characters.size();) {
            const size_t i = line.end;
            // Copied before the character is added, so it holds the line as it would end here,
            // without the width of the spaces before.
            if (i > first && text.mayBreakBefore[i]) atLastBreak = line;
            pen += m_Cells[i].advance;
            const bool blank = characters[i] == U' ' || characters[i] == U'\n';
            // The first character is always accepted, however narrow the box, or the loop would
            // never move on.
            if (!blank && i > first && pen - trailingRoom > width) {
                wordsWhole = wordsWhole && atLastBreak;
                // Goes back to the last break, or splits the word here if there was none. With
                // characters of 10 and a width of 50, "aaa bbb" overflows at the second b and goes
                // back to "aaa " with a width of 30.
                line = atLastBreak.value_or(line);
                break;
            }
            ++line.end;
            // The newline belongs to the line that it ends. One at the very end of the text starts
            // no further line.
            if (characters[i] == U'\n') break;
            // Spaces count only at the very end, where they are not the cause of a break.
            if (!blank || line.end == characters.size())
                line.width = std::min(pen - trailingRoom, blank ? width : kUnbounded);
        }
        m_Lines.push_back(line);
        first = line.end;
    }
    return wordsWhole;
}

void TextLayout::StackLines(const Markup& markup) {
    m_Size = Vector2(0.0f);
    for (Line& line : m_Lines) {
        float scale = 0.0f;
        // The newline counts as well, which gives an empty line its height.
        for (size_t i = line.first; i < line.end; ++i) scale = std::max(scale, markup.looks[i].scale);
        const float size = scale * m_Fit.fontSize;
        // Later lines keep room for readings also where they have none, so that the lines are evenly spaced.
        const bool isFirst = line.first == 0;
        // Readings are in order, so the first one tells whether the first line has any.
        const bool tall = !markup.readings.empty() && (!isFirst || markup.readings.front().first < line.end);
        const float gap = isFirst ? 0.0f : m_Fit.lineSpacing / 100.0f * m_Fit.fontSize;
        // At size 20 without readings or spacing, the first baseline is at 20, the line ends at
        // 25.2 and the next baseline is at 45.2.
        line.baseline = m_Size.y + gap + (tall ? kAscentWithReading : kAscent) * size;
        m_Size = {std::max(m_Size.x, line.width), line.baseline + kDescent * size};
    }
}

void TextLayout::PlaceGlyphs(const ShapedText& text, const TextStyle& style, Vector2 box) {
    for (const int axis : {0, 1}) {
        // An unbounded side becomes the text's own size, which leaves nothing to share out and
        // keeps infinity out of the pens.
        if (box[axis] == kUnbounded) box[axis] = m_Size[axis];
    }
    const Vector2 share = SpareShare(style.alignment);
    for (const Line& line : m_Lines) {
        // The spare room is negative when the text is larger than its box; the text then sticks
        // out according to its alignment.
        Vector2 pen((box.x - line.width) * share.x, -line.baseline - (box.y - m_Size.y) * share.y);
        for (size_t i = line.first; i < line.end; ++i) {
            m_Cells[i].pen = pen + Vector2(m_Cells[i].before, 0.0f);
            pen.x += m_Cells[i].advance;
        }
    }

    Vector2 pen(0.0f);
    size_t previous = m_Cells.size();
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        // Further glyphs of the same character go on from where AddGlyph left the pen. The
        // starting value is no character's index, so the first glyph always takes its cell's pen.
        if (std::exchange(previous, glyph.character) != glyph.character) pen = m_Cells[glyph.character].pen;
        const CharacterLook& look = text.markup.looks[glyph.character];
        AddGlyph(glyph, pen, m_Fit.fontSize * look.scale, look, false);
    }
}

void TextLayout::PlaceReadings(const ShapedText& text) {
    for (size_t r = 0; r < text.readings.size(); ++r) {
        const Markup::Reading& reading = text.markup.readings[r];
        const CharacterLook& look = text.markup.looks[reading.first];
        const float size = m_Fit.fontSize * look.scale;
        const Vector2 start = m_Cells[reading.first].pen;
        size_t last = reading.end - 1;
        while (m_Cells[last].pen.y != start.y) --last;  // A base that had to be split.
        // Uses the bare advance, as that of the cell may hold character spacing and room for the
        // reading.
        const float end = m_Cells[last].pen.x + text.advances[last] * size * m_Fit.widthScale;

        // A short reading is spread over its base, and a long one is centred on it.
        const float spare = end - start.x - ReadingWidth(text, r);
        const float count = static_cast<float>(text.readings[r].size());
        // With a size of 20, a base of 40 and two reading glyphs of 10, 20 is spare: the gap is
        // 10, and 5 stays free at each end. For a reading too long by 10 the gap is 0 and it
        // starts 5 early.
        const float gap = std::clamp(spare / count, 0.0f, size * kReadingSize);
        Vector2 pen = start + Vector2((spare - gap * (count - 1.0f)) * 0.5f, kReadingBaseline * size);
        for (const ShapedText::Glyph& glyph : text.readings[r]) {
            AddGlyph(glyph, pen, size * kReadingSize, look, true);
            pen.x += gap;
        }
    }
}

void TextLayout::AddGlyph(const ShapedText::Glyph& glyph, Vector2& pen, float size, const CharacterLook& look,
                          bool isReading) {
    // Narrowing acts on x alone; the height stays that of the size.
    const Vector2 em(size * m_Fit.widthScale, size);
    m_Glyphs.push_back({glyph.face, glyph.id, pen + glyph.offset * em, size, glyph.advance * em.x, look.color,
                        glyph.thicken, look.italic, isReading});
    pen.x += glyph.advance * em.x;
}

}  // namespace engine
