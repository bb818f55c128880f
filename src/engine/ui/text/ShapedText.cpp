/*
 * Shapes a text with tags into glyphs measured in ems, and finds where its lines may break. The
 * markup is read first, since its characters and looks steer the rest. Runs of characters with the
 * same face and the same need for thickening are shaped together, and their glyph advances are
 * summed for each character. Those sums also show which characters have no width of their own,
 * before which no break is allowed.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U" 、。，．・：；？！ー～〜…‥」』）］｝〕〉》】’”々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％"
    U"!?,.:;)]}%";
constexpr std::u32string_view kNeverEndsLine = U"「『（［｛〔〈《【‘“([{";

bool IsJapanese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

/// The face that has a character, and whether its glyph must be thickened.
std::pair<const FontFace*, bool> ChooseFace(char32_t character, bool bold, const TextStyle& style) {
    const FontFace& own = (style.font ? style.font : bold ? Font::DefaultBold() : Font::Default())->Face();
    if (character == U'\n' || own.Has(character) || !Font::Fallback()->Face().Has(character)) {
        // The default bold face needs no thickening; a font set by the style does, as does the
        // fallback below. A character that neither face has stays with the style's own face.
        return {&own, bold && style.font};
    }
    return {&Font::Fallback()->Face(), bold};
}

template <class IsBold>
std::vector<ShapedText::Glyph> ShapeRuns(std::u32string_view text, const TextStyle& style, IsBold isBold) {
    std::vector<ShapedText::Glyph> glyphs;
    for (size_t first = 0, end = 0; first < text.size(); first = end) {
        const auto choice = ChooseFace(text[first], isBold(first), style);
        for (++end; end < text.size() && ChooseFace(text[end], isBold(end), style) == choice;) ++end;
        for (ShapedGlyph glyph : choice.first->Shape(text.substr(first, end - first))) {
            // The face counts from the start of the run, so the index is moved to the whole text.
            glyph.character += first;
            if (text[glyph.character] != U'\n') glyphs.push_back({glyph, choice.first, choice.second});
        }
    }
    return glyphs;
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') return after != U' ';
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    // A line may end after the hyphen of "co-op" but not after that of "-5", as digits come before
    // "A".
    const bool afterHyphen = before == U'-' && after >= U'A';
    return afterHyphen || IsJapanese(before) || IsJapanese(after);
}

ShapedText::ShapedText(std::string_view source, const TextStyle& style) : markup(source, style) {
    const std::u32string& text = markup.characters;
    glyphs = ShapeRuns(text, style, [this](size_t i) { return markup.looks[i].bold; });
    advances.resize(text.size());
    // When several characters share a glyph, the first gets the whole advance and the others stay
    // at 0.
    for (const Glyph& glyph : glyphs) advances[glyph.character] += glyph.advance;

    mayBreakBefore.resize(text.size());
    for (size_t i = 1; i < text.size(); ++i) {
        mayBreakBefore[i] = advances[i] > 0.0f && MayBreakBetween(text[i - 1], text[i]);
    }
    for (const Markup::Reading& reading : markup.readings) {
        readings.push_back(
            ShapeRuns(reading.text, style, [&](size_t) { return markup.looks[reading.first].bold; }));
        // A base is kept on one line where it fits; a break before its first character is still
        // allowed.
        for (size_t i = reading.first + 1; i < reading.end; ++i) mayBreakBefore[i] = false;
    }
}

}  // namespace engine
