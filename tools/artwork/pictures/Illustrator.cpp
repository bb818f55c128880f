/*
 * Composes the game's pictures as SVG text from drawings, colours and game data. A public method
 * typically gathers a map of blanks, often starting from SeriesBlanks or Shades, and hands it to
 * Layout, which fills a layout drawing and puts the shared markup in front. Figures are moved into
 * place by Placed, which maps one circle onto another, so the sizes below are centres and radii in
 * the target's units. A blank that a drawing names but the map lacks makes Markup throw, so the
 * maps and the drawings have to change together.
 */
#include "artwork/pictures/Illustrator.h"

#include <fmt/core.h>
#include <glib.h>
#include <zint.h>

#include <memory>

#include "common/BuildTools.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNight{18, 16, 56};
constexpr float kCardMiddle = 295.0f;
// CameraView scales by this too, so that a bar gets a whole number of pixels.
constexpr float kModule = 4.9f;  ///< The barcode's thinnest bar, in card units.
// Code 128 spends 11 modules on a symbol character and 2 more at the end: a start, 5 data
// characters, a check and a stop make 8 * 11 + 2 = 90.
constexpr int kMaxModules = 90;  ///< With its quiet zones, this many fill the label.

/// A circle in a drawing.
struct Spot {
    float x, y, radius;
};

// Creatures are drawn in a square of 200 units, and this circle fills it.
constexpr Spot kWholeCreature{100.0f, 100.0f, 100.0f};

Spot FaceOf(const Drawing& creature) {
    const auto& face = creature.Meta()["face"].Items();
    return {face.at(0).Float(), face.at(1).Float(), face.at(2).Float()};
}

/// Moves and scales the markup so that `from` comes to lie on `to`.
std::string Placed(std::string_view markup, Spot from, Spot to, bool mirrored = false) {
    const float scale = to.radius / from.radius;
    // SVG applies the rightmost transform first: the centre of `from` goes to the origin, is
    // scaled there, then moves to `to`. From (100, 100, 100) to (295, 416, 240) the scale is 2.4,
    // and the point (200, 100) lands at (535, 416), or at (55, 416) when mirrored.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})">{}</g>)svg", to.x,
                       to.y, mirrored ? -scale : scale, scale, -from.x, -from.y, markup);
}

std::string Filtered(std::string_view markup, std::string_view filter) {
    // The filter is named by its id, so the finished picture has to define it.
    return fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", filter, markup);
}

/// The creature's stars and the lines between them. Each chain lists x and y by turns.
std::string Constellation(const Drawing& creature) {
    std::string lines, stars;
    for (const engine::Data& chain : creature.Meta()["stars"].Items()) {
        const auto& numbers = chain.Items();
        // Stepping in pairs ignores an odd number at the end. Each chain starts with its own M, so
        // that no line joins it to the one before.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
            const float x = numbers[i].Float(), y = numbers[i + 1].Float();
            lines += fmt::format("{}{} {}", i == 0 ? 'M' : 'L', x, y);
            stars += fmt::format(R"(<use href="#star" x="{}" y="{}"/>)", x, y);
        }
    }
    // The same path is drawn twice, a wide dark line under a thin light one, which gives the line
    // an edge. The stars come last and cover the joints.
    return fmt::format(
        R"(<g fill="none"><path d="{0}" stroke="#B9791C" stroke-opacity=".5" stroke-width="1.8"/>)"
        R"(<path d="{0}" stroke="#FFF8D0" stroke-width=".9"/></g>{1})",
        lines, stars);
}

std::string StarredFigure(const Drawing& creature, std::string_view lighting) {
    // The constellation stays outside the filter, so the lighting does not change its colours.
    return Filtered(creature.Markup(), lighting) + Constellation(creature);
}

Drawing::Blanks Shades(Rgb color) {
    return {{"color", color.Hex()},
            {"light", color.Mixed(kWhite, 0.5f).Hex()},
            {"dark", color.Mixed(kNight, 0.55f).Hex()}};
}

/// Sets a Latin caption and a Japanese name side by side, as one centred line.
Drawing::Blanks CaptionBlanks(std::string_view caption, const JapaneseName& japanese) {
    constexpr float kLetter = 14.0f, kKanji = 27.0f, kGap = 22.0f;  // Widths; a letter's is an average.
    const float captionWidth = kLetter * caption.size();
    // Counted in code points, since a kanji takes several bytes in UTF-8. The caption is counted
    // in bytes, which suits Latin letters without accents.
    const float kanjiWidth = kKanji * engine::ToUtf32(japanese.kanji).size();
    // The caption ends here and the kanji are centred on kanjiMiddle. Ten letters and three kanji
    // are 140 and 81 wide: the caption ends at 313.5, the kanji centre on 376, and the line runs
    // from 173.5 to 416.5, with 295 in its middle.
    const float captionEnd = kCardMiddle + (captionWidth - kGap - kanjiWidth) / 2;
    return {{"caption", Escaped(caption)},
            {"captionEnd", fmt::format("{}", captionEnd)},
            {"kanji", Escaped(japanese.kanji)},
            {"reading", Escaped(japanese.reading)},
            {"kanjiMiddle", fmt::format("{}", captionEnd + kGap + kanjiWidth / 2)}};
}

/// Path data of a Code 128 symbol, centred on a card.
std::string Bars(const std::string& code) {
    constexpr int kTop = 520, kHeight = 198;
    // The deleter frees the symbol when one of the checks below throws, too.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    // A length of 0 lets Zint measure the string itself. It returns warnings as non-zero as well,
    // so a symbol made with reservations is also refused.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(code.c_str()), 0) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", code, symbol->errtxt));
    }
    if (symbol->width > kMaxModules) throw std::runtime_error(code + ": the barcode does not fit on a card");
    std::string path;
    for (int i = 0; i < symbol->width; ++i) {
        // Zint packs a row into bytes with the lowest bit first, so module 10 is bit 2 of byte 1.
        if (!(symbol->encoded_data[0][i / 8] >> (i % 8) & 1)) continue;
        // Centres the symbol: with 90 modules the first starts at 295 - 45 * 4.9 = 74.5. Dark
        // neighbours become touching rectangles and read as one wide bar.
        const float left = kCardMiddle + (i - symbol->width / 2.0f) * kModule;
        path += fmt::format("M{:.2f} {}v{}h{}V{}z", left, kTop, kHeight, kModule, kTop);
    }
    return path;
}

}  // namespace

std::string Picture::Svg(float scale) const {
    // Only the outer size is scaled. The viewBox keeps the picture's own units, so the markup is
    // the same at any scale.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
        R"(font-family="'M PLUS 1', 'VL Gothic'">{}</svg>)",
        std::lround(width * scale), std::lround(height * scale), width, height, markup);
}

// Source reads m_Assets, so the class must declare that member before m_Shared. The shared drawing
// is filled without blanks and may not contain any.
Illustrator::Illustrator(const GameTable& game, std::filesystem::path assets, std::filesystem::path figures)
    : m_Game(game),
      m_Assets(std::move(assets)),
      m_Figures(std::move(figures)),
      m_Shared(Source("layouts/shared").Markup()) {}

Picture Illustrator::CardFront(const Card& card) const {
    const Drawing scene = Source("scenes/" + card.scene);
    const Drawing frame = Source("frames/" + card.rarity);
    const engine::Data* lighting = scene.Meta().Find("lighting");

    Drawing::Blanks blanks = SeriesBlanks(m_Game.SeriesOf(card.series));
    blanks["figure"] = CardFigure(card, lighting ? lighting->Text() : "starlight");
    // The frame is filled with what the map holds by now, the series and the figure; blanks set
    // further down are not available to it.
    blanks["frame"] = frame.Markup(blanks);
    blanks["scene"] = scene.Markup();
    // The frame's metadata supplies further blanks for the layout, and replaces those of the same
    // name set above.
    for (const engine::Data& paint : frame.Meta().Members()) blanks[paint.Key()] = paint.Text();
    blanks["name"] = Escaped(card.name);
    // Long names shrink: 10 bytes would allow 72 and get the cap of 50, while 20 bytes get 36. The
    // inner max avoids dividing by zero for an empty name.
    blanks["nameSize"] = std::to_string(std::min<size_t>(50, 720 / std::max<size_t>(card.name.size(), 1)));
    blanks["power"] = std::to_string(card.power);
    blanks["rarity"] = card.rarity;
    blanks["number"] = fmt::format("{}-{:03}", card.series, card.number);
    // The hero comes first, so a card with both a hero and a creature carries the hero's caption.
    // The merge keeps entries that exist already, such as one from the frame's metadata.
    if (!card.hero.empty()) {
        const Hero& hero = m_Game.HeroOf(card.hero);
        blanks.merge(CaptionBlanks(hero.title, hero.japanese));
    } else if (!card.creature.empty()) {
        const Creature& creature = m_Game.CreatureOf(card.creature);
        blanks.merge(CaptionBlanks(creature.latin, creature.japanese));
    } else {
        blanks.merge(CaptionBlanks("Heart of the Sky", {"天球儀", "てんきゅうぎ"}));
    }
    return Layout("card-front", blanks);
}

Picture Illustrator::CardBack(const Series& series) const {
    const Drawing logo(m_Assets / "resources/UI/ui_logo.svg");
    // Half the width serves as the radius, so the logo ends up 512 units wide whatever its height.
    const Spot whole{logo.Width() / 2, logo.Height() / 2, logo.Width() / 2};
    Drawing::Blanks blanks = SeriesBlanks(series);
    blanks["label"] = Placed(logo.Markup(), whole, {kCardMiddle, 634.0f, 256.0f});
    return Layout("card-back", blanks);
}

Picture Illustrator::CardLabel(const std::string& code) const {
    const Drawing label = Source("layouts/card-label");
    // Made without Layout, and so without the shared markup, because LabelledBack puts it inside a
    // layout that brings its own.
    return {label.Markup({{"bars", Bars(code)}, {"code", Escaped(code)}}), label.Width(), label.Height()};
}

Picture Illustrator::CardBlank(const Series& series) const {
    return Layout("card-blank", SeriesBlanks(series));
}

Picture Illustrator::LabelledBack(const Series& series, const std::string& code) const {
    Drawing::Blanks blanks = SeriesBlanks(series);
    // Fills the same blank in which CardBack shows the logo. The label's own size is dropped, so
    // it must be drawn in card units.
    blanks["label"] = CardLabel(code).markup;
    return Layout("card-back", blanks);
}

Picture Illustrator::CameraView(const Picture& card) const {
    constexpr float kPixelsPerModule = 3.0f;
    // 3 / 4.9 is about 0.61, which makes the thinnest bar 3 units wide in the view.
    return Layout("camera",
                  {{"card", card.markup}, {"scale", fmt::format("{}", kPixelsPerModule / kModule)}});
}

Picture Illustrator::EmptyCameraView() const {
    // The layout still names both blanks, so they are given even without a card.
    return Layout("camera", {{"card", ""}, {"scale", "0"}});
}

Picture Illustrator::DeckKeys() const {
    return Layout("deck-keys", {});
}

Picture Illustrator::CreatureIcon(const Creature& creature) const {
    const Drawing drawing = Source("creatures/" + creature.id);
    Drawing::Blanks blanks = Shades(m_Game.BeltColorOf(creature.belt).color);
    // Enlarges the face to a radius of 62: one of radius 31 is doubled. The constellation is left
    // out here, unlike in CreatureDetail.
    blanks["figure"] =
        Placed(Filtered(drawing.Markup(), "starlight"), FaceOf(drawing), {80.0f, 80.0f, 62.0f});
    return Layout("creature-icon", blanks);
}

Picture Illustrator::CreatureDetail(const Creature& creature) const {
    Drawing::Blanks blanks = Shades(m_Game.BeltColorOf(creature.belt).color);
    blanks["figure"] = Placed(StarredFigure(Source("creatures/" + creature.id), "starlight"), kWholeCreature,
                              {192.0f, 188.0f, 156.0f});
    return Layout("creature-detail", blanks);
}

Picture Illustrator::StampIcon(const Stamp& stamp) const {
    return Layout("stamp-icon", {{"seal", Seal(stamp)}});
}

Picture Illustrator::StampFull(const Stamp& stamp) const {
    return Layout("stamp-full", {{"seal", Seal(stamp)}, {"color", stamp.wax.Hex()}});
}

Picture Illustrator::SeriesIcon(const Series& series) const {
    return Layout("series-icon", SeriesBlanks(series));
}

Picture Illustrator::BeltBurst(const BeltColor& color) const {
    return Layout("belt-burst", Shades(color.color));
}

Picture Illustrator::BeltOrb(const BeltColor& color) const {
    return Layout("belt-orb", Shades(color.color));
}

Drawing Illustrator::Source(const std::string& name) const {
    // Reads and parses the file on every call; nothing is kept between pictures apart from
    // m_Shared.
    return Drawing(m_Assets / "game" / (name + ".svg"));
}

Picture Illustrator::Layout(const std::string& name, const Drawing::Blanks& blanks) const {
    const Drawing layout = Source("layouts/" + name);
    return {m_Shared + layout.Markup(blanks), layout.Width(), layout.Height()};
}

Drawing::Blanks Illustrator::SeriesBlanks(const Series& series) const {
    // The same mixtures as in Shades, under names of their own, so that one map could hold both
    // sets.
    return {{"series", series.color.Hex()},
            {"seriesLight", series.color.Mixed(kWhite, 0.5f).Hex()},
            {"seriesDark", series.color.Mixed(kNight, 0.55f).Hex()},
            {"seriesName", Escaped(series.name)},
            {"emblem", Source("emblems/" + series.id).Markup()}};
}

std::string Illustrator::CardFigure(const Card& card, std::string_view lighting) const {
    // A hero takes precedence, and HeroFigure adds the card's creature itself. With neither, the
    // orrery is drawn and needs the same metadata as a creature.
    if (!card.hero.empty()) return HeroFigure(card);
    const Drawing drawing = Source(card.creature.empty() ? "orrery" : "creatures/" + card.creature);
    const std::string figure = StarredFigure(drawing, lighting);
    if (card.view == Card::View::Close) {
        // Aimed a little from the face towards the middle, so that the body stays in the picture.
        const Spot face = FaceOf(drawing);
        // With the face at x = 70 the aim is (140 + 100) / 3 = 80. The scale is fixed at 3.5, so
        // the face's own radius plays no part.
        return Placed(figure, {(face.x * 2 + kWholeCreature.x) / 3, face.y, 100.0f},
                      {kCardMiddle, 370.0f, 350.0f});
    }
    return Placed(figure, kWholeCreature, {kCardMiddle, 416.0f, 240.0f}, card.view == Card::View::Mirrored);
}

std::string Illustrator::HeroFigure(const Card& card) const {
    const engine::Bytes png = tools::ReadSource(m_Figures / (card.hero + ".png"));
    // The image is embedded as base64, so the SVG needs no file beside it. GLib allocates the
    // text, hence g_free.
    const std::unique_ptr<char, decltype(&g_free)> base64(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    const std::string creature =
        card.creature.empty() ? "" : CreatureIcon(m_Game.CreatureOf(card.creature)).markup;
    return Source("layouts/hero-figure")
        .Markup({{"png", base64.get()},
                 {"glow", m_Game.HeroOf(card.hero).colors.glow.Hex()},
                 {"creature", creature}});
}

/// The two creatures face each other, like the supporters of a coat of arms.
std::string Illustrator::Seal(const Stamp& stamp) const {
    const auto supporter = [&](const std::string& creature, float x) {
        // The circles have a radius of 82 but stand 74 from the middle, so they overlap there and
        // the second creature lies on top. The one on the right is mirrored.
        return Placed(Filtered(Source("creatures/" + creature).Markup(), "gilt"), kWholeCreature,
                      {x, 4.0f, 82.0f}, x > 0);
    };
    Drawing::Blanks blanks = Shades(stamp.wax);
    blanks["figures"] = supporter(stamp.first, -74.0f) + supporter(stamp.second, 74.0f);
    blanks["crest"] = stamp.hero.empty() ? "star" : "crown";
    blanks["turn"] = std::to_string(stamp.wax.r + stamp.wax.b);  // No two blobs of wax spread alike.
    return Source("layouts/seal").Markup(blanks);
}

}  // namespace artwork
