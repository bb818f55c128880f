/*
 * Checks the artwork against what uses it: the picture paths that the card database yields, the
 * printed cards that the scanner has to read, and the links of the web site. The first test turns
 * database rows into file names through Query and looks each one up on disk. The second decodes
 * the printed cards as they are and through two helpers that imitate distance and pairing. The
 * last one searches the site's pages as plain text. The tests share no state, so their order does
 * not matter.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "artwork/table/GameTable.h"
#include "common/BuildTools.h"
#include "engine/device/BarcodeReader.h"

namespace artwork {
namespace {

namespace fs = std::filesystem;

/// The first column of each row.
std::vector<std::string> Query(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(SHARE_DIR "/app/ScanCardList.db", &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // A NULL cell, which || yields when a joined table has no match, still becomes a name to look
    // up, so the row fails the check instead of vanishing. Returning 0 lets sqlite3_exec go on to
    // the next row.
    const auto collect = [](void* list, int, char** cells, char**) {
        static_cast<std::vector<std::string>*>(list)->push_back(cells[0] ? cells[0] : "a missing row");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &values, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return values;
}

TEST(Pictures, EveryPathThatTheDatabaseLeadsToIsDrawn) {
    // Left joins keep a card whose lookup value has no match; an inner join would drop it and hide
    // the gap.
    const std::string cards =
        " FROM CardList c LEFT JOIN CardReverseTbl r ON r.Value = CardReverse"
        " LEFT JOIN CardThemeTbl t ON t.Value = CardTheme LEFT JOIN NadrelTbl n ON n.Value = NadrelNo"
        " LEFT JOIN BeltEfColorTbl b ON b.Value = BeltEfColor WHERE Barcode != 'NONE'";
    // Adding 100 and cutting off the first digit pads a number to two places: an Enum of 7 gives
    // 107, then 07.
    const std::string queries[] = {
        "printf('CARD_IMAGE/%s_%03d', Series, CardNo)" + cards,
        "printf('CARD_DETAIL_IMAGE/%s_%03d_F', Series, CardNo)" + cards,
        "'CARD_IMAGE/' || Tex" + cards,
        "printf('CARD_REVERSE/%s%02d', r.Value, AddKey)" + cards + " AND CardReverse != 'NONE'",
        "'NADREL_DETAIL_ICON/NADREL_DETAIL_ICON_' || n.Value" + cards + " AND NadrelNo != 'NONE'",
        "'BELT_EF_COLOR/BELT_EF_COLOR_' || substr(100 + b.Enum, 2)" + cards,
        "'BELT_EF_COLOR/BELT_EF_CN_COLOR_' || substr(100 + b.Enum, 2)" + cards,
        "'NADREL_ICON/NADREL_ICON_' || NadrelNo FROM StampTbl LEFT JOIN ToyCodeTbl t"
        " ON t.Value IN (NadrelNo1, NadrelNo2)",
        "'STAMP_ICON/STAMP_ICON_' || Value FROM StampTbl",
        "'STAMP_FULL/STAMP_FULL_' || Value FROM StampTbl",
        "'SERIES_ICON/' || Value FROM SeriesTbl",
    };
    const fs::path folder = GENERATED_DIR "/pictures/bundled/2D/Textures/Cmn2D";
    for (const std::string& query : queries) {
        const std::vector<std::string> names = Query("SELECT " + query);
        // An empty result would otherwise pass, as the loop below would have nothing to check.
        EXPECT_FALSE(names.empty()) << query;
        for (const std::string& name : names) EXPECT_TRUE(fs::exists(folder / (name + ".svg"))) << name;
    }
}

// Doubles the columns, then reduces by 3: a width of 300 becomes 600, then 200.
engine::Bitmap AtTwoThirds(const engine::Bitmap& picture) {
    engine::Bitmap doubled(picture.Width() * 2, picture.Height() / 4);
    for (int y = 0; y < doubled.Height(); ++y) {  // Few rows will do: the bars are upright.
        for (int x = 0; x < doubled.Width(); ++x) doubled.At(x, y) = picture.At(x / 2, y * 4);
    }
    return doubled.Reduced(3);
}

/// What the belt's scanner reads of a card held up beside another: the middle half of the picture, since it
/// decodes each half of the frame on its own.
engine::Bitmap AsHalfOfAPair(const engine::Bitmap& picture) {
    // Of 400 columns, those from 100 to 299 are kept.
    engine::Bitmap half(picture.Width() / 2, picture.Height());
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) half.At(x, y) = picture.At(x + picture.Width() / 4, y);
    }
    return half;
}

TEST(Pictures, EveryPrintedCardReadsAsItsCodeAloneFromFurtherAwayAndInAPair) {
    const GameTable table = GameTable::Load(ASSETS_DIR);
    std::vector<std::string> codes = table.reservedCodes;
    for (const Card& card : table.cards) codes.push_back(card.code);
    // One reader takes the pictures in turn, so a result lingering from an earlier card would show
    // up as a wrong code.
    engine::BarcodeReader reader;
    for (const std::string& code : codes) {
        const auto picture = engine::Bitmap::Decode(tools::ReadSource(SHARE_DIR "/print/" + code + ".png"));
        EXPECT_EQ(reader.Decode(picture), code);
        EXPECT_EQ(reader.Decode(AtTwoThirds(picture)), code) << "from further away";
        EXPECT_EQ(reader.Decode(AsHalfOfAPair(picture)), code) << "in either half of a pair";
    }
}

TEST(WebSite, EveryLinkAndPictureIsServed) {
    const fs::path root = SHARE_DIR "/server";
    for (const std::string& page : tools::ListFiles(root)) {
        if (!page.ends_with(".html")) continue;
        const std::string html = tools::ReadSource(root / page);
        for (size_t at = 0; (at = html.find("=\"/", at)) != std::string::npos;) {
            // Skips the slash too, because joining root with an absolute path would discard root.
            // The path ends at the quote or at a query, so ="/cards/?page=2" gives cards/.
            at += 3;
            const fs::path target = root / html.substr(at, html.find_first_of("\"?", at) - at);
            // A link to a folder counts as served when the folder has an index.html.
            EXPECT_TRUE(fs::is_regular_file(fs::is_directory(target) ? target / "index.html" : target))
                << page << ": " << target;
        }
    }
}

}  // namespace
}  // namespace artwork
