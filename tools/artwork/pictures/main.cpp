// Draws the cards, creatures, stamps and belt colours, the web site's pictures and the printable cards.

#include <fmt/core.h>

#include "artwork/pictures/Printing.h"
#include "common/Generator.h"

namespace artwork {
namespace {

// Pixels to a card unit: a card is 207 x 301 in lists and 413 x 602 on its own.
constexpr float kListScale = 0.3501f;
constexpr float kDetailScale = 0.7f;
// Gives a card of about 248 x 361 pixels, for the web site and the title alike.
constexpr float kWebScale = 0.42f;

constexpr const char* kForeignCode = "OR0000";  ///< A barcode that is no card's, for trying the refusal.

// Pictures other than cards are written at scale 1, the default of `write`, so they keep the size
// their drawings give them.
void WriteScreenPictures(tools::Generator& out, const GameTable& game, const Illustrator& illustrator) {
    const auto write = [&](std::string_view name, const Picture& picture, float scale = 1.0f) {
        out.Write(fmt::format("bundled/2D/Textures/Cmn2D/{}.svg", name), picture.Svg(scale));
    };
    for (const Card& card : game.cards) {
        // Composed once and written at two scales, since only Svg depends on the scale.
        const Picture front = illustrator.CardFront(card);
        write("CARD_IMAGE/" + card.Id(), front, kListScale);
        write("CARD_DETAIL_IMAGE/" + card.Id() + "_F", front, kDetailScale);
    }
    for (const Series& series : game.series) {
        write("CARD_IMAGE/" + series.BlankName(), illustrator.CardBlank(series), kDetailScale);
        // The number is padded to two digits, so 3 becomes 03.
        write(fmt::format("CARD_REVERSE/{}{:02}", series.BackName(), series.number),
              illustrator.CardBack(series), kDetailScale);
        write("SERIES_ICON/" + series.id, illustrator.SeriesIcon(series));
    }
    // No entry of the game table stands behind this icon: a series is made up on the spot with
    // just an id, a name and a colour, and its other fields keep their defaults.
    write("SERIES_ICON/ALL",
          illustrator.SeriesIcon({.id = "ALL", .name = "All Series", .color = {122, 106, 240}}));
    for (const Creature& creature : game.creatures) {
        write("NADREL_ICON/NADREL_ICON_" + creature.NadrelNo(), illustrator.CreatureIcon(creature));
        write("NADREL_DETAIL_ICON/NADREL_DETAIL_ICON_" + creature.NadrelNo(),
              illustrator.CreatureDetail(creature));
    }
    for (const Stamp& stamp : game.stamps) {
        write("STAMP_ICON/STAMP_ICON_" + stamp.code, illustrator.StampIcon(stamp));
        write("STAMP_FULL/STAMP_FULL_" + stamp.code, illustrator.StampFull(stamp));
    }
    for (const BeltColor& color : game.beltColors) {
        write(fmt::format("BELT_EF_COLOR/BELT_EF_COLOR_{:02}", color.number), illustrator.BeltBurst(color));
        write(fmt::format("BELT_EF_COLOR/BELT_EF_CN_COLOR_{:02}", color.number), illustrator.BeltOrb(color));
    }
}

/// The web site may show any card, creature or stamp; only those that a page names are written.
void WriteWebPictures(tools::Generator& out, const GameTable& game, const Illustrator& illustrator) {
    // All pages are joined into one text, so that a single search per picture tells whether any of
    // them names it.
    std::string pages;
    for (const std::string& file : tools::ListFiles(out.Assets() / "web")) {
        pages += tools::ReadSource(out.Assets() / "web" / file);
    }
    const auto offer = [&](const std::string& name, const std::string& svg) {
        // The slash before the name and the ending after it keep a short name from matching inside
        // a longer one: "back" is not found in "/pictures/back2.png". Pages name a .png, while the
        // file written here is the .svg.
        if (pages.find("/pictures/" + name + ".png") == std::string::npos) return;
        out.Write("web/pictures/" + name + ".svg", svg);
    };
    // The argument is worked out before `offer` looks at the pages, so every card is composed,
    // even one that is then dropped.
    for (const Card& card : game.cards) offer(card.Id(), illustrator.CardFront(card).Svg(kWebScale));
    for (const Creature& creature : game.creatures)
        offer(creature.id, illustrator.CreatureIcon(creature).Svg());
    for (const Stamp& stamp : game.stamps) offer(stamp.code, illustrator.StampFull(stamp).Svg(0.5f));
    // The first series and the first card stand for all backs. at() throws if the table has no
    // series or no cards.
    offer("back", illustrator.LabelledBack(game.series.at(0), game.cards.at(0).code).Svg(kWebScale));
    // The logo and the icon are finished SVG files and are passed on unchanged.
    offer("logo", tools::ReadSource(out.Assets() / "resources/UI/ui_logo.svg"));
    offer("icon", tools::ReadSource(out.Assets() / "resources/UI/ui_app_icon.svg"));
}

/// The title and the download come before any bundle, so they get copies of the pictures that they name.
void WriteTitlePictures(tools::Generator& out, const GameTable& game, const Illustrator& illustrator) {
    // Both scenes are searched as one text; a picture that neither names is skipped.
    const std::string scenes =
        tools::ReadSource(out.Assets() / "resources/Scenes/SceneTitleMobile.engine.yaml") +
        tools::ReadSource(out.Assets() / "resources/Scenes/SceneDownload.engine.yaml");
    for (const Card& card : game.cards) {
        const std::string name = "Title/title_card_" + card.code;
        if (scenes.find(name) == std::string::npos) continue;
        out.Write("resources/" + name + ".svg", illustrator.CardFront(card).Svg(kWebScale));
    }
    for (const Hero& hero : game.heroes) {
        // Unlike a card's, this name includes its ending, because the figure is copied as a
        // finished PNG and not composed as SVG.
        const std::string name = "Title/title_knight_" + hero.id + ".png";
        if (scenes.find(name) == std::string::npos) continue;
        // Reads what the portraits generator has put out, so that one must have run before.
        out.Write("resources/" + name,
                  tools::ReadSource(out.OutputOf("portraits") / "figures" / (hero.id + ".png")));
        // Lies beside the picture under the same name and sets its filter.
        out.Write("resources/Title/title_knight_" + hero.id + ".meta.yaml", "filter: Mipmaps\n");
    }
}

void WritePrints(tools::Generator& out, const GameTable& game, const Illustrator& illustrator) {
    const auto write = [&](const std::string& name, const Picture& picture) {
        // The ending of the name picks the encoder: .jpg gives a JPEG, anything else a PNG.
        const auto encode = name.ends_with(".jpg") ? ToJpeg : ToPng;
        // The markup serves as the cache key, and the encoding is handed over as a function so
        // that it need not run when a stored result fits.
        out.WriteCached("print/" + name, picture.markup, [&] { return encode(picture); });
    };
    const auto writeBack = [&](const Series& series, const std::string& code) {
        write(code + ".png", illustrator.CameraView(illustrator.LabelledBack(series, code)));
    };
    // The jobs share `out` and the illustrator, so whatever they call must bear several threads at
    // once. File names are made from the card's code, which keeps the jobs apart as long as codes
    // are unique.
    tools::ParallelFor(game.cards.size(), [&](size_t i) {
        const Card& card = game.cards[i];
        writeBack(game.SeriesOf(card.series), card.code);
        write("deck/" + card.code + ".jpg", illustrator.CameraView(illustrator.CardFront(card)));
    });
    // A reserved code comes without a card and therefore without a series, so it gets the back of
    // the last one, as does the foreign code. The table must hold at least one series.
    for (const std::string& code : game.reservedCodes) writeBack(game.series.back(), code);
    writeBack(game.series.back(), kForeignCode);
    write("deck/table.png", illustrator.EmptyCameraView());
    write("deck/keys.png", illustrator.DeckKeys());
    // Written without a key of its own; the costly part, the JPEG of each card, is cached inside
    // CardSheets.
    out.Write("print/cards.pdf", CardSheets(game, illustrator));
}

void Generate(tools::Generator& out) {
    const GameTable game = GameTable::Load(out.Assets());
    // The illustrator keeps a reference to the table, so `game` has to be declared first and
    // outlive it. The figures come from the output of the portraits generator.
    const Illustrator illustrator(game, out.Assets(), out.OutputOf("portraits") / "figures");
    WriteScreenPictures(out, game, illustrator);
    WriteTitlePictures(out, game, illustrator);
    WriteWebPictures(out, game, illustrator);
    WritePrints(out, game, illustrator);
}

}  // namespace
}  // namespace artwork

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, artwork::Generate);
}
