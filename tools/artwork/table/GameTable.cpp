/*
 * Reads six YAML files into one GameTable and checks the values on the way, so that a mistake
 * stops the load instead of reaching a generator. The readers share the table that they fill: they
 * append rows and look names up in the lists that are already there, which fixes the order of the
 * calls in Load. Rows refer to each other by text, not by pointer, so a growing list or a moved
 * table breaks no reference. The lookups at the end turn an id back into its row.
 */
#include "artwork/table/GameTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/Data.h"

namespace artwork {

using engine::Data;

namespace {

// ReadStampVoices demands exactly this many rows, so a voice added to the file needs a new count
// here.
constexpr size_t kStampVoiceCount = 85;
// Fanfares count from 0, so ReadStamps accepts 0 to 2.
constexpr int kFanfareCount = 3;

// A linear search that gives a reference into `rows`; it holds only until that list grows or goes
// away.
template <class Row>
const Row& RowOf(const std::vector<Row>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    if (found == rows.end()) throw std::out_of_range(fmt::format("the game table has no \"{}\"", id));
    return *found;
}

/// The text of `value`, which must be the key of one of `rows`. A value that is left out gives no text.
template <class Row>
std::string Reference(const Data& value, const std::vector<Row>& rows, std::string Row::*key = &Row::id) {
    if (value.IsNull()) return {};
    // `key` is the member to compare: the id by default, but the code for stamps, stamp voices and
    // cards.
    if (std::ranges::find(rows, value.Text(), key) == rows.end()) {
        value.Fail(fmt::format("\"{}\" is not in the game table", value.Text()));
    }
    return value.Text();
}

/// The text of `value`, which must not be the key of one of `rows` yet.
template <class Row>
std::string NewKey(const Data& value, const std::vector<Row>& rows, std::string Row::*key = &Row::id) {
    // Only the rows appended so far are searched, so of two equal keys the second is the one
    // reported.
    if (std::ranges::find(rows, value.Text(), key) != rows.end()) {
        value.Fail(fmt::format("\"{}\" is used twice", value.Text()));
    }
    return value.Text();
}

// Call it before the new row is appended: an empty list gives 1, and nine rows give 10. The
// numbers follow the order in the file, so a row inserted in the middle renumbers all rows after
// it.
template <class Row>
int NextNumber(const std::vector<Row>& rows) {
    return static_cast<int>(rows.size()) + 1;
}

// A key that is absent gives `usual`, while one that is present must hold a boolean of its own.
bool Flag(const Data& row, std::string_view key, bool usual) {
    const Data* value = row.Find(key);
    return value ? value->Bool() : usual;
}

// Both ends are allowed.
int IntBetween(const Data& value, int low, int high) {
    if (value.Int() < low || value.Int() > high) value.Fail(fmt::format("expected {} to {}", low, high));
    return value.Int();
}

// Callers index [0] and [1] directly and rely on this check of the length.
const std::vector<Data>& Pair(const Data& value) {
    if (value.Items().size() != 2) value.Fail("expected a list of two");
    return value.Items();
}

Rgb ReadColor(const Data& value) {
    const std::string& text = value.Text();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The length is tested first, so text[0] exists. The parse must also reach the end: "#12G456"
    // stops at the G and fails. Small letters pass as well as capitals.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected a colour as \"#RRGGBB\"");
    }
    // Each cast keeps the lowest 8 bits. "#FF8000" gives 0xFF, then 0xFF80 cut to 0x80, then 0x00.
    return {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

// The list holds the kanji first and the reading second.
JapaneseName ReadJapanese(const Data& value) {
    return {Pair(value)[0].Text(), Pair(value)[1].Text()};
}

void ReadHeroes(const Data& file, GameTable& table) {
    for (const Data& row : file.Items()) {
        row.AllowOnly({"id", "number", "name", "japanese", "title", "type", "weapon", "generation", "colors",
                       "unlocked", "rental", "ownVoice"});
        // With 0 for an empty table the first number must be at least 1. Gaps are fine: 1, 2, 5
        // passes, but 5 after 5 or 3 after 5 fails, so no number occurs twice.
        const int previous = table.heroes.empty() ? 0 : table.heroes.back().number;
        if (row["number"].Int() <= previous) row["number"].Fail("numbers must ascend from 1");
        const Data& colors = row["colors"];
        // The row is complete before it is appended, so NewKey compares it with earlier heroes
        // only. `equipIndex` is not read from the file and keeps its default of 1.
        table.heroes.push_back({
            .id = NewKey(row["id"], table.heroes),
            .number = row["number"].Int(),
            .name = row["name"].Text(),
            .japanese = ReadJapanese(row["japanese"]),
            .title = row["title"].Text(),
            .type = row["type"].Text(),
            .weapon = row["weapon"].Text(),
            .generation = row["generation"].Text(),
            .colors = {ReadColor(colors["armor"]), ReadColor(colors["trim"]), ReadColor(colors["cape"]),
                       ReadColor(colors["glow"]), ReadColor(colors["hair"])},
            .unlocked = Flag(row, "unlocked", false),
            .rental = Flag(row, "rental", false),
            .ownVoice = Flag(row, "ownVoice", false),
        });
    }
}

void ReadCreatures(const Data& file, GameTable& table) {
    // The belt colours come first because each creature's belt must name one of them.
    for (const Data& color : file["beltColors"].Members()) {
        // The size before the append is the number, so the first colour gets 0. The key in the
        // file is the id.
        table.beltColors.push_back(
            {color.Key(), static_cast<int>(table.beltColors.size()), ReadColor(color)});
    }
    for (const Data& row : file["creatures"].Items()) {
        row.AllowOnly({"id", "name", "latin", "japanese", "belt", "active"});
        table.creatures.push_back({
            .id = NewKey(row["id"], table.creatures),
            .number = NextNumber(table.creatures),
            .name = row["name"].Text(),
            .latin = row["latin"].Text(),
            .japanese = ReadJapanese(row["japanese"]),
            .belt = Reference(row["belt"], table.beltColors),
            .active = Flag(row, "active", true),
        });
    }
}

void ReadStampVoices(const Data& file, GameTable& table) {
    for (const Data& row : file.Items()) {
        row.AllowOnly({"code", "phrase", "listedAs"});
        // Without "listedAs" the code serves for both fields.
        table.stampVoices.push_back({
            .code = NewKey(row["code"], table.stampVoices, &StampVoice::code),
            .listedAs = row[row.Find("listedAs") ? "listedAs" : "code"].Text(),
            .phrase = row["phrase"].Text(),
        });
    }
    // Checked once all rows are in, so the error concerns the whole file and not a single row.
    if (table.stampVoices.size() != kStampVoiceCount) {
        file.Fail(fmt::format("the sound catalogue needs exactly {} stamp voices", kStampVoiceCount));
    }
}

void ReadStamps(const Data& file, GameTable& table) {
    for (const Data& row : file.Items()) {
        row.AllowOnly({"code", "name", "pair", "wax", "hero", "then", "voice", "fanfare", "soundButton"});
        // A stamp without "voice" uses its own code, which must then be in the list of voices.
        // "hero" may be left out, but both creatures of the pair must exist. `then` stays empty
        // until the second loop.
        table.stamps.push_back({
            .code = NewKey(row["code"], table.stamps, &Stamp::code),
            .name = row["name"].Text(),
            .first = Reference(Pair(row["pair"])[0], table.creatures),
            .second = Reference(Pair(row["pair"])[1], table.creatures),
            .wax = ReadColor(row["wax"]),
            .hero = Reference(row.Optional("hero"), table.heroes),
            .voice =
                Reference(row[row.Find("voice") ? "voice" : "code"], table.stampVoices, &StampVoice::code),
            .fanfare = row.Find("fanfare") ? IntBetween(row["fanfare"], 0, kFanfareCount - 1) : 0,
            .soundButton = Flag(row, "soundButton", true),
        });
    }
    // A stamp may name a later one.
    for (size_t i = 0; i < table.stamps.size(); ++i) {
        // The first loop appended one stamp for each row, so index i means the same stamp in both
        // lists.
        table.stamps[i].then = Reference(file.Items()[i].Optional("then"), table.stamps, &Stamp::code);
    }
}

Card::View ReadView(const Data& value) {
    if (value.IsNull()) return Card::View::Whole;
    if (value.Text() == "mirrored") return Card::View::Mirrored;
    if (value.Text() == "close") return Card::View::Close;
    // Fail does not return, which is why no value follows it.
    value.Fail("expected \"mirrored\" or \"close\"");
}

// `number` is the card's place in its series. Card 7 of series 1 gets the code "OR1007". Without
// "theme" the card takes the first theme of the file, so the order of the themes matters, and
// at(0) throws if there are none.
Card ReadCard(const Data& row, const GameTable& table, const Series& series, int number) {
    row.AllowOnly({"name", "creature", "hero", "rarity", "theme", "power", "scene", "view", "back"});
    return {
        .code = fmt::format("OR{}{:03}", series.number, number),
        .series = series.id,
        .number = number,
        .name = row["name"].Text(),
        .creature = Reference(row.Optional("creature"), table.creatures),
        .hero = Reference(row.Optional("hero"), table.heroes),
        .rarity = Reference(row["rarity"], table.rarities),
        .theme = row.Find("theme") ? Reference(row["theme"], table.themes) : table.themes.at(0).id,
        .power = IntBetween(row["power"], 1, GameTable::kMaxPower),
        .scene = row["scene"].Text(),
        .view = ReadView(row.Optional("view")),
        .back = Flag(row, "back", true),
    };
}

void ReadCards(const Data& file, GameTable& table) {
    // Rarities and themes must be in the table before the first card is read, since ReadCard looks
    // them up.
    for (const Data& row : file["rarities"].Items()) {
        row.AllowOnly({"id", "name", "sparkles"});
        table.rarities.push_back(
            {NewKey(row["id"], table.rarities), row["name"].Text(), Flag(row, "sparkles", false)});
    }
    for (const Data& row : file["themes"].Items()) {
        table.themes.push_back({NewKey(row["id"], table.themes), row["name"].Text()});
    }
    for (const Data& row : file["series"].Items()) {
        table.series.push_back({NewKey(row["id"], table.series), NextNumber(table.series), row["name"].Text(),
                                ReadColor(row["color"])});
        // Numbering starts again in each series, and the increment before the call makes the first
        // card 1. Moving a card within the file therefore changes its code.
        int number = 0;
        for (const Data& card : row["cards"].Items()) {
            table.cards.push_back(ReadCard(card, table, table.series.back(), ++number));
        }
    }
    // This has to follow the loop over the series: a trial code must belong to a card, and there
    // must be exactly two.
    for (const Data& code : Pair(file["trial"])) {
        table.trialCodes.push_back(Reference(code, table.cards, &Card::code));
    }
    // A reserved code is the opposite case: no card may have it, so all the cards must be known by
    // now.
    for (const Data& code : file["reserved"].Items()) {
        table.reservedCodes.push_back(NewKey(code, table.cards, &Card::code));
    }
}

// Missions refer to no other list. The difficulty is 0, 1 or 2.
void ReadMissions(const Data& file, GameTable& table) {
    for (const Data& row : file.Items()) {
        table.missions.push_back({row["name"].Text(), row["hp"].Int(), IntBetween(row["difficulty"], 0, 2)});
    }
}

}  // namespace

// Two digits for each channel, padded with zeros: 15, 160, 0 gives "#0FA000", which ReadColor
// reads back to the same colour.
std::string Rgb::Hex() const {
    return fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
}

Rgb Rgb::Mixed(Rgb other, float share) const {
    const auto mix = [share](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(from + (to - from) * share));
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b)};
}

std::string Hero::ModelPath() const {
    return fmt::format("3D/Character/{0}/{1}/pfb_cha_{1}_000.template", generation, id);
}

std::string Hero::HenshinPath() const {
    return IsEnemy() ? "" : fmt::format("Videos/Henshin/henshin_{}.mp4", id);
}

std::string Hero::SpAttackPath() const {
    return IsEnemy() ? "" : fmt::format("Videos/SpAttack/spattack_{}.mp4", id);
}

std::string Hero::SoundPath() const {
    return ownVoice ? fmt::format("Sounds/Character/{0}/pfb_snd_{0}.template", id) : "";
}

std::string Creature::NadrelNo() const {
    return fmt::format("N{:02}", number);
}

std::string Creature::ToyCode() const {
    return fmt::format("T{:02}", number);
}

// This takes the id of the series, whereas `code` is built from its number.
std::string Card::Id() const {
    return fmt::format("{}_{:03}", series, number);
}

GameTable GameTable::Load(const std::filesystem::path& assets) {
    const auto file = [&](const char* name) { return Data::FromYamlFile(assets / "game" / name); };
    GameTable table;
    // Stamps look up heroes, creatures and voices, and cards look up heroes and creatures, so
    // those three files are read before them. Each parsed file lives only for its reader's call;
    // the table holds its own copies of the text.
    ReadHeroes(file("heroes.yaml"), table);
    ReadCreatures(file("creatures.yaml"), table);
    ReadStampVoices(file("stamp-voices.yaml"), table);
    ReadStamps(file("stamps.yaml"), table);
    ReadCards(file("cards.yaml"), table);
    ReadMissions(file("missions.yaml"), table);
    return table;
}

// A field that may be empty, such as Card::hero, should be tested before it is looked up here.
const Hero& GameTable::HeroOf(std::string_view id) const {
    return RowOf(heroes, id);
}

const BeltColor& GameTable::BeltColorOf(std::string_view id) const {
    return RowOf(beltColors, id);
}

const Creature& GameTable::CreatureOf(std::string_view id) const {
    return RowOf(creatures, id);
}

const Rarity& GameTable::RarityOf(std::string_view id) const {
    return RowOf(rarities, id);
}

const Series& GameTable::SeriesOf(std::string_view id) const {
    return RowOf(series, id);
}

}  // namespace artwork
