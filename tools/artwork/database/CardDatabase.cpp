/*
 * Fills an in-memory SQLite database from the game's table and returns it as the bytes of a
 * database file. Writer owns the connection and remembers the table created last, so a Row goes
 * into whatever the latest Table call named. The Write functions below create their tables in turn
 * and fill them by position, which ties the order of the cells to the column list above them. Rows
 * refer to one another by plain values such as NONE, a creature's NadrelNo or a hero's number, and
 * SQLite is given no constraint that would check them.
 */
#include "artwork/database/CardDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <variant>

namespace artwork {
namespace {

/// What a text column holds in place of nothing.
const std::string kNone = "NONE";
// The history starts with this many empty slots, numbered from 0.
constexpr int kHistorySlots = 10;
// The filter tables share these leading columns. A table that needs more appends them, so the
// first four cells keep their meaning.
constexpr const char* kFilterColumns = "Value TEXT, Enum INTEGER, Name TEXT, FilterNo INTEGER";

/// An in-memory database that is filled one table after another.
class Writer {
public:
    using Cell = std::variant<int, std::string>;

    // SQLite can hand out a handle even when opening fails. The handle is stored before the check,
    // so that the error text can be read from it and it is closed when the exception leaves.
    Writer() {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(":memory:", &handle);
        m_Handle.reset(handle);
        Check(result);
    }

    /// Creates the table that the next rows go into, with an index on each of the `lookedUp` columns.
    void Table(std::string_view name, std::string_view columns, std::initializer_list<const char*> lookedUp) {
        // Set first, so that an error while creating the table already carries its name.
        m_Table = name;
        // Names can't be bound as parameters in SQL, so they are formatted into the text. They
        // must be plain identifiers.
        Execute(fmt::format("CREATE TABLE {} ({})", name, columns), {});
        for (const char* column : lookedUp) {
            Execute(fmt::format("CREATE INDEX {0}_{1} ON {0} ({1})", name, column), {});
        }
    }

    // Builds one question mark for each cell, so three cells give VALUES (?,?,?). SQLite rejects a
    // wrong number of cells, but swapped cells pass unnoticed, since a column's type doesn't stop
    // it from storing text in an INTEGER column.
    void Row(const std::vector<Cell>& cells) {
        const std::vector<char> marks(cells.size(), '?');
        Execute(fmt::format("INSERT INTO {} VALUES ({})", m_Table, fmt::join(marks, ",")), cells);
    }

    // With flags 0, SQLite returns a copy in memory of its own, which has to be released with
    // sqlite3_free. The bytes are copied out before that happens.
    engine::Bytes ToBytes() const {
        sqlite3_int64 size = 0;
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(m_Handle.get(), "main", &size, 0), sqlite3_free);
        if (!bytes) throw std::bad_alloc();
        return {bytes.get(), bytes.get() + size};
    }

private:
    // Runs a single statement from start to end. The texts are bound without a copy, which works
    // because the cells outlive the statement. A text ends at its first zero byte.
    void Execute(const std::string& sql, const std::vector<Cell>& cells) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Handle.get(), sql.c_str(), -1, &statement, nullptr));
        // SQLite numbers parameters from 1, hence the increment before each use.
        int place = 0;
        for (const Cell& cell : cells) {
            if (const int* number = std::get_if<int>(&cell)) {
                sqlite3_bind_int(statement, ++place, *number);
            } else {
                sqlite3_bind_text(statement, ++place, std::get<std::string>(cell).c_str(), -1, SQLITE_STATIC);
            }
        }
        // The result isn't looked at here because sqlite3_finalize reports the same error, and it
        // has to run in any case to free the statement.
        sqlite3_step(statement);
        Check(sqlite3_finalize(statement));
    }

    // The message belongs to the connection's latest call, so check a result before making another
    // call.
    void Check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(m_Table + ": " + sqlite3_errmsg(m_Handle.get()));
    }

    // sqlite3_close refuses while a statement is open; Execute finalizes its own before it
    // returns.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Handle{nullptr, sqlite3_close};
    std::string m_Table;
};

// Writes the cards and the two tables that lead from a card to its textures. Each table starts
// with a NONE row, so a lookup of the placeholder finds something too.
void WriteCards(Writer& db, const GameTable& game) {
    db.Table("CardList",
             "Name TEXT, Barcode TEXT, CardID TEXT, CardNo INTEGER, Series TEXT, Rarity TEXT, Theme TEXT, "
             "NadrelNo TEXT, Number TEXT, CharNo INTEGER, Scanned INTEGER, CardReverse TEXT, CardTheme TEXT",
             {"Barcode", "CardID", "CharNo"});
    db.Row({kNone, kNone, kNone, 0, kNone, kNone, kNone, kNone, kNone, 0, 0, kNone, kNone});
    for (const Card& card : game.cards) {
        // A card that only pictures a two-card hero unlocks it through its creature's stamp.
        const bool summons = !card.hero.empty() && game.HeroOf(card.hero).IsOneCard();
        // CharNo is 0 unless the hero needs only one card. The series is written twice, as Series
        // and as CardTheme, and CardThemeTbl is keyed by the same id. Nothing is scanned yet.
        db.Row({card.name, card.code, card.Id(), card.number, card.series, card.rarity, card.theme,
                card.creature.empty() ? kNone : game.CreatureOf(card.creature).NadrelNo(),
                std::to_string(card.power), summons ? game.HeroOf(card.hero).number : 0, 0,
                card.back ? game.SeriesOf(card.series).BackName() : kNone, card.series});
    }

    // The keys come from BackName(), as does CardReverse above, so the two match.
    db.Table("CardReverseTbl", "Value TEXT, AddKey INTEGER", {"Value"});
    db.Row({kNone, 0});
    for (const Series& series : game.series) db.Row({series.BackName(), series.number});

    db.Table("CardThemeTbl", "Value TEXT, Tex TEXT", {"Value"});
    // NONE borrows the blank of the first series, so a game table without series throws here.
    db.Row({kNone, game.series.at(0).BlankName()});
    for (const Series& series : game.series) db.Row({series.id, series.BlankName()});
}

/// A filter's row number is its place in the binder's menu, where 0 filters nothing.
void WriteFilters(Writer& db, const GameTable& game) {
    // Shared by the two lambdas: begin sets it back to 0 and choice counts it up, so the first
    // choice of a table gets 1. The power 3, for instance, becomes the row "3", 3, "Power 3", 3.
    int place = 0;
    const auto begin = [&](const char* table, const char* all) {
        db.Table(table, kFilterColumns, {"Value"});
        db.Row({"ALL", 0, all, 0});
        place = 0;
    };
    const auto choice = [&](const std::string& value, const std::string& name) {
        ++place;
        db.Row({value, place, name, place});
    };

    begin("SeriesTbl", "All series");
    for (const Series& series : game.series) choice(series.id, series.name);
    begin("ThemeTbl", "All themes");
    for (const Theme& theme : game.themes) choice(theme.id, theme.name);
    begin("NumberTbl", "Any power");
    for (int power = 1; power <= GameTable::kMaxPower; ++power) {
        choice(std::to_string(power), fmt::format("Power {}", power));
    }
    begin("HaveTbl", "All cards");
    choice("NOT_OWNED", "Not owned");
    choice("OWNED", "Owned");

    // The additional column keeps this table from using begin and choice, so it repeats their
    // steps, including the reset of the counter.
    db.Table("RarityTbl", fmt::format("{}, isRareAct INTEGER", kFilterColumns), {"Value"});
    db.Row({"ALL", 0, "All rarities", 0, 0});
    place = 0;
    for (const Rarity& rarity : game.rarities) {
        ++place;
        db.Row({rarity.id, place, rarity.name, place, int{rarity.sparkles}});
    }
}

// Writes the creatures, the way back from a toy code to its creature, and the belt's colours. The
// ALL and NONE rows take the first belt colour, so at least one must exist, and both are marked as
// not active.
void WriteCreatures(Writer& db, const GameTable& game) {
    db.Table("NadrelTbl",
             fmt::format("{}, Ruby TEXT, BeltEfColor TEXT, isNotActNadrel INTEGER, ToyCodeNo TEXT",
                         kFilterColumns),
             {"Value"});
    const std::string& plain = game.beltColors.at(0).id;
    db.Row({"ALL", 0, "All creatures", 0, "", plain, 1, kNone});
    for (const Creature& creature : game.creatures) {
        db.Row({creature.NadrelNo(), creature.number, creature.name, creature.number,
                creature.japanese.reading, creature.belt, int{!creature.active}, creature.ToyCode()});
    }
    // NONE comes last in the menu: with 20 creatures it gets 21. That number is free as long as
    // the creatures are numbered from 1 without gaps.
    const int last = static_cast<int>(game.creatures.size()) + 1;
    db.Row({kNone, last, "No creature", last, "", plain, 1, kNone});

    db.Table("ToyCodeTbl", "Value TEXT, NadrelNo TEXT", {"Value"});
    db.Row({kNone, kNone});
    for (const Creature& creature : game.creatures) db.Row({creature.ToyCode(), creature.NadrelNo()});

    db.Table("BeltEfColorTbl", "Value TEXT, Enum INTEGER", {"Value"});
    for (const BeltColor& color : game.beltColors) db.Row({color.id, color.number});
}

// Numbers the stamps by their place in the list, from 1, so inserting one shifts the numbers of
// those after it. The columns NadrelNo1 and NadrelNo2 receive toy codes, which ToyCodeTbl leads
// back to the creatures.
void WriteStamps(Writer& db, const GameTable& game) {
    db.Table(
        "StampTbl",
        "Value TEXT, Enum INTEGER, CharNo INTEGER, Name TEXT, Type TEXT, NadrelNo1 TEXT, NadrelNo2 TEXT, "
        "SwivlonType TEXT, CallWaitType TEXT, FilterNo INTEGER, IsStamp INTEGER, IsModel INTEGER, "
        "IsSound INTEGER, UnLocked INTEGER, UseSoundStamp TEXT, UnLockStamp TEXT",
        {"Value", "Enum", "CharNo", "NadrelNo1", "NadrelNo2"});
    int number = 0;
    for (const Stamp& stamp : game.stamps) {
        ++number;
        // A stamp without a hero gets CharNo 0, the type NEW and no model.
        const Hero* hero = stamp.hero.empty() ? nullptr : &game.HeroOf(stamp.hero);
        // Pads to two digits, so 3 gives TYPE_03. Both type columns receive it.
        const std::string fanfare = fmt::format("TYPE_{:02}", stamp.fanfare);
        db.Row({stamp.code, number, hero ? hero->number : 0, stamp.name, hero ? hero->type : "NEW",
                game.CreatureOf(stamp.first).ToyCode(), game.CreatureOf(stamp.second).ToyCode(), fanfare,
                fanfare, number, 1, int{hero != nullptr}, int{stamp.soundButton}, 0,
                stamp.voice == stamp.code ? kNone : stamp.voice, stamp.then.empty() ? kNone : stamp.then});
    }
}

// Writes the kinds of hero, the heroes and the empty scan history. WriteStamps uses the kind NEW
// by name for stamps without a hero, so its row has to stay.
void WriteHeroes(Writer& db, const GameTable& game) {
    db.Table("TypeTbl", fmt::format("{}, IsSingleScan INTEGER, IsBattle INTEGER", kFilterColumns), {"Value"});
    db.Row({kNone, 0, "All kinds", 0, 0, 0});
    db.Row({"LEGEND", 1, "Legend", 1, 1, 0});
    db.Row({"NEW", 2, "New", 2, 0, 1});
    db.Row({"ENEMY", 3, "Enemy", 3, 0, 0});
    db.Row({"FIRE", 4, "Fire", 4, 0, 1});
    // Value and place part here: the enumeration's number is 9, but the menu has only five kinds,
    // so the filter number is 5.
    db.Row({"RAINBOW", 9, "Rainbow", 5, 1, 1});

    db.Table("CharTbl", "Enum INTEGER, Name TEXT, Type TEXT, UnLocked INTEGER, FilterNo INTEGER", {"Enum"});
    int place = 0;
    // Enum is the hero's own number, while FilterNo follows the order of the list. The name
    // carries the Japanese reading as ruby markup around the kanji.
    for (const Hero& hero : game.heroes) {
        db.Row({hero.number,
                fmt::format("{} <r={}>{}</r>", hero.name, hero.japanese.reading, hero.japanese.kanji),
                hero.type, int{hero.unlocked}, ++place});
    }

    db.Table("ScanHistory", "No INTEGER, CharNo INTEGER, HensinActed INTEGER, IsFavorite INTEGER", {"No"});
    // The slots exist from the start with CharNo 0, the number that CardList also uses for no
    // hero.
    for (int slot = 0; slot < kHistorySlots; ++slot) db.Row({slot, 0, 0, 0});
}

}  // namespace

// No table's definition refers to another, so the order of these calls affects only the file's
// layout. The bytes must be taken last. If a step throws, no bytes are returned and the Writer
// closes its connection.
engine::Bytes BuildCardDatabase(const GameTable& game) {
    Writer db;
    WriteCards(db, game);
    WriteFilters(db, game);
    WriteCreatures(db, game);
    WriteStamps(db, game);
    WriteHeroes(db, game);
    return db.ToBytes();
}

}  // namespace artwork
