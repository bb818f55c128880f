/*
 * Follows text from its markup to placed glyphs: which tags are taken, where lines break, where
 * readings stand, how sizes adapt and which font and atlas page serve a glyph. Set() and Wrapped()
 * lay text out without a scene, while tests of labels go through nodes and their meshes. Most
 * expected numbers rest on full-width characters being as wide as the font size, 20 units in the
 * plain style.
 */
#include "UiTest.h"
#include "engine/base/Text.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

using Texts = UiTest;

// With no font named, the default font is used.
const TextStyle kPlain{.font = nullptr, .fontSize = 20.0f, .alignment = Alignment::TopLeft, .ruby = true};

TextLayout Set(std::string_view text, Vector2 box, const TextStyle& style = kPlain) {
    return TextLayout(ShapedText(text, style), style, box);
}

/// The text with "|" at each line break.
std::string Wrapped(std::string_view text, float width) {
    const ShapedText shaped(text, kPlain);
    const TextLayout layout(shaped, kPlain, {width, 1000.0f});
    std::u32string result;
    for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
        // Glyphs of one line share a pen height, so a change between neighbours marks a break.
        if (i > 0 && layout.Glyphs()[i].pen.y != layout.Glyphs()[i - 1].pen.y) result += U'|';
        result += shaped.markup.characters[shaped.glyphs[i].character];
    }
    return ToUtf8(result);
}

TEST_F(Texts, FaultyMarkupShowsAsText) {
    // Tags may close crosswise, but one that is never closed, closes nothing or has an unusable
    // value stays visible. Of nested readings only the inner one is taken, and one without a base
    // vanishes. Each broken UTF-8 sequence becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<color=#FF0000>b</b><size=150%>c</size></color><br><r=ほし>星</r>", "abc\n星"},
        {"<color=red>open", "<color=red>open"},
        {"a</b> <size=12", "a</b> <size=12"},
        {"<size=huge>a</size>", "<size=huge>a</size>"},
        {"<size=nan>a</size><color=#12>b</color>", "<size=nan>a</size><color=#12>b</color>"},
        {"1 < 2 <i>x</i> <> </> <", "1 < 2 x <> </> <"},
        {"<r=a>x<r=b>y</r></r><r=c></r>", "<r=a>xy</r>"},
        {"a\xFF\xE3z", "a\uFFFD\uFFFDz"},
    };
    const Ref<Label> label = Show("RubyLabel: {}")->GetComponent<Label>();
    for (const auto& [source, shown] : cases) {
        label->SetText(source);
        EXPECT_EQ(label->PlainText(), shown);
        EXPECT_GT(label->Mesh().VertexCount(), 0);
    }
}

TEST_F(Texts, LinesBreakBetweenWordsAndWhereJapaneseAllows) {
    // Five full-width characters fill a line of 100. A full stop may not start a line, so it takes
    // the character before it along; an opening bracket may not end one and moves down. The base
    // under a reading stays whole, though its first character would still fit.
    const std::pair<const char*, const char*> cases[] = {
        {"star of dawn", "star of |dawn"},
        {"a\nb", "a|b"},
        {"0000000000", "0000000|000"},
        {"あいうえおかき", "あいうえお|かき"},
        {"あいうえお。か", "あいうえ|お。か"},
        {"あいうえ「お」", "あいうえ|「お」"},
        {"あいうえ<r=せいざ>星座</r>", "あいうえ|星座"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text, 100.0f), lines);
    // Even with no width at all, a line takes one character, so the layout always gets on.
    EXPECT_EQ(Wrapped("ab", 0.0f), "a|b");
}

TEST_F(Texts, AReadingStandsCentredAboveItsBaseAndClearOfTheNextOne) {
    const TextLayout layout = Set("の<r=こころざし>志</r><r=ほし>星</r>", {500, 100});
    const auto& glyphs = layout.Glyphs();
    // The three base glyphs come first, then the readings in their order: five glyphs at 3 to 7
    // and two at 8 and 9.
    ASSERT_EQ(glyphs.size(), 10u);
    const auto middle = [&](int first, int last) {
        return (glyphs[first].pen.x + glyphs[last].pen.x + glyphs[last].advance) / 2;
    };
    EXPECT_NEAR(middle(3, 7), middle(1, 1), 0.01f);
    EXPECT_NEAR(middle(8, 9), middle(2, 2), 0.01f);
    // The first reading is 5 * 10 = 50 wide over a base of 20, so it would run into the next one
    // if the bases were not moved apart.
    EXPECT_LE(glyphs[7].pen.x + glyphs[7].advance, glyphs[8].pen.x + 0.01f);
    EXPECT_EQ(glyphs[3].size, 10.0f);
    // 0.88 of the size is taken as the height of a glyph above its pen, so the reading starts over
    // the top of its base. Heights count upwards from the box's top at 0.
    EXPECT_GT(glyphs[3].pen.y, glyphs[1].pen.y + 0.88f * 20);
    EXPECT_LT(glyphs[3].pen.y + 0.88f * 10, 0.0f) << "inside the box";
}

TEST_F(Texts, AutoSizeNarrowsThenShrinksButNotBelowItsLeast) {
    TextStyle style = kPlain;
    style.autoSize = true;
    style.wrap = false;
    style.minFontSize = 10.0f;
    style.widthAdjust = 20.0f;
    // The text is 100 wide at size 20. A width of 90 is met by narrowing to 0.9. For 60, narrowing
    // stops at its limit of 20 percent, which leaves 80, and the size shrinks to 20 * 60 / 80 =
    // 15. For 5 the size would be 1.25 and is held at 10.
    const std::tuple<float, float, float> cases[] = {
        {200, 20, 1.0f}, {90, 20, 0.9f}, {60, 15, 0.8f}, {5, 10, 0.8f}};
    for (const auto& [width, size, narrowed] : cases) {
        const TextLayout layout = Set("あいうえお", {width, 100}, style);
        EXPECT_EQ(layout.FontSize(), size) << width;
        EXPECT_NEAR(layout.WidthScale(), narrowed, 1e-4f) << width;
    }
}

TEST_F(Texts, MeasuringHeedsSizeTagsAndSpacing) {
    const Ref<Label> label = Show("Text: {fontSize: 20, characterSpacing: 50}")->GetComponent<Label>();
    // 20 + 40 for the characters and 10 for the one gap: the spacing is in hundredths of the font
    // size, so 50 is half of 20.
    EXPECT_NEAR(label->Measure("あ<size=40>い</size>").x, 70.0f, 0.01f);
    EXPECT_NEAR(label->Measure("<size=40>い</size>").y, 2 * label->Measure("い").y, 0.01f);
    EXPECT_EQ(label->Measure(""), Vector2(0));
}

TEST_F(Texts, TheFallbackFontFillsGapsAndTheRestIsReportedMissing) {
    const TextLayout layout = Set("a♪", {100, 100});
    EXPECT_EQ(layout.Glyphs()[0].face, &Font::Default()->Face());
    EXPECT_EQ(layout.Glyphs()[1].face, &Font::Fallback()->Face());
    // Each missing character is listed once, in order of appearance, and the line break is not
    // taken for one.
    EXPECT_THAT(Font::Default()->MissingCharacters("星★\n한ก한"), ElementsAre("한", "ก"));
}

TEST_F(Texts, ADamagedFontIsReportedAndShowsBoxes) {
    AddFile("Fonts/MPlus.otf", "not a font");
    AddFile("Fonts/VLGothic.ttf", "");
    // Three boxes of four corners each: with both fonts unreadable, every character still gets its
    // place.
    EXPECT_EQ(Show("Text: {text: abc}")->GetComponent<Label>()->Mesh().VertexCount(), 12);
    EXPECT_GT(m_Log.Take("MPlus.otf"), 0);
    EXPECT_GT(m_Log.Take("VLGothic.ttf"), 0);
}

TEST_F(Texts, AFullAtlasLeavesEarlierLabelsTheirGlyphs) {
    const Ref<Label> early = Show("Text: {text: early}")->GetComponent<Label>();
    // Puts this label's glyphs into the atlas before the large text fills it.
    early->ForceMeshUpdate();
    const Ref<Label> huge =
        Show("Text: {fontSize: 250, text: あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ}")
            ->GetComponent<Label>();
    EXPECT_EQ(huge->Mesh().VertexCount(), 30 * 4);
    // The large glyphs forced a new page. The earlier label has to keep the old one, since its
    // mesh still points at places there.
    EXPECT_EQ(huge->MainTexture(), GlyphAtlas::Get().Page());
    EXPECT_NE(early->MainTexture(), huge->MainTexture());
}

}  // namespace
