/*
 * Reads and updates the card database through SQL and keeps the cards and filter choices in memory
 * for the list screens. SetUpDB has to run first: it opens the database, then loads the filters,
 * then the cards, whose filter numbers are looked up in those filters. Card lists are answered
 * from memory, while stamps, characters and single rows are queried anew on each call. Every
 * statement runs through Try, which turns a failure into a log entry and false; Select and
 * SelectFirst build the lookups on it, and SetFlag the simple updates. UpdateScanCard changes both
 * the tables and the cached card, so the two stay in step.
 */
#include "cards/database/CardListDBMgr.h"

#include <algorithm>

#include "app/GameArchive.h"
#include "engine/base/Log.h"

using enum DB_TBL_NAME;

namespace {

// Indexed by the value of DB_TBL_NAME, so the order must be that of the enum: STAMP is 2 and finds
// "StampTbl".
constexpr const char* dbNameTbl[] = {
    "CardList", "ScanHistory",    "StampTbl",       "SeriesTbl",  "RarityTbl",
    "ThemeTbl", "TypeTbl",        "NadrelTbl",      "CharTbl",    "NumberTbl",
    "HaveTbl",  "BeltEfColorTbl", "CardReverseTbl", "ToyCodeTbl", "CardThemeTbl",
};
// Catches a table added on one side only. Two names in the wrong order would still compile.
static_assert(std::size(dbNameTbl) == static_cast<size_t>(NUM));

constexpr int kOwned = 2;

const char* NameOf(DB_TBL_NAME table) {
    return dbNameTbl[static_cast<int>(table)];
}

// The fallback replaces a missing row only; an empty text in a row that exists is returned as it
// is.
std::string TextOf(const SharedRow& row, std::string_view column, std::string_view otherwise = {}) {
    return row ? row->Text(column) : std::string(otherwise);
}

std::string CardIDOf(const ResultRow& card) {
    // Pads the number to three digits: series "AB" with card 7 gives "AB_007", and card 1234 gives
    // "AB_1234". The picture paths are built from this ID, so its format has to match the file
    // names.
    return fmt::format("{}_{:03}", card.Text("Series"), card.FindInt("CardNo").value_or(0));
}

/// A record for each row. A malformed row is logged and left out.
template <class Read>
auto ReadRecords(const ResultTable& table, const Read& read) {
    std::vector<std::invoke_result_t<Read, const ResultRow&>> records;
    records.reserve(table.Rows.size());
    for (const SharedRow& row : table.Rows) {
        // The try block is inside the loop, so that one bad row costs only its own record.
        // Exceptions that are not a std::runtime_error still leave the function.
        try {
            records.push_back(read(*row));
        } catch (const std::runtime_error& error) {
            engine::Log::Error("CardListDBMgr: a row is left out, because {}", error.what());
        }
    }
    return records;
}

template <class Record>
std::vector<Record> ByFilterNo(std::vector<Record> records) {
    // Stable, so records with the same FilterNo keep the rowid order in which Select returned
    // them.
    std::ranges::stable_sort(records, {}, &Record::FilterNo);
    return records;
}

ST_BELT_TYPE_INFO ReadBeltType(const ResultRow& row) {
    return {CardListDBMgr::GetBeltTypeFromString(row.Text("Value")), row.Int("Enum"), row.Text("Name"),
            row.Int("FilterNo"), row.Flag("IsSingleScan")};
}

ST_FILLTER_INFO ReadFilter(const ResultRow& row) {
    return {row.Text("Value"),   row.Int("Enum"),         row.Text("Name"),
            row.Int("FilterNo"), row.Text("BeltEfColor"), row.Flag("isNotActNadrel")};
}

ST_STAMP_INFO ReadStamp(const ResultRow& row) {
    // Filled by position, so the order must be that of the fields in ST_STAMP_INFO. Two texts or
    // two flags swapped here would still compile.
    return {row.Text("Value"),       row.Int("Enum"),          row.Int("CharNo"),
            row.Text("Name"),        row.Text("NadrelNo1"),    row.Text("NadrelNo2"),
            row.Text("SwivlonType"), row.Text("CallWaitType"), row.Int("FilterNo"),
            row.Flag("IsStamp"),     row.Flag("IsModel"),      row.Flag("IsSound"),
            row.Flag("UnLocked"),    row.Text("UseSoundStamp")};
}

// The member pointer picks which path of the master row is returned, so both kinds of video share
// one check and one error message. The paths come from the master data and not from the database,
// so SetUpDB is not needed for them.
ASSET_PATH VideoPath(CHAR_NO charNo, std::string CardDataCharNo::Param::*path) {
    const MasterDataMgr& master = GameArchive::I()->MasterDataMgr();
    if (charNo != CHAR_NO::NONE && master.IsExistCardDataCharNo(charNo)) {
        return {master.GetCardDataCharNo(charNo).*path, false};
    }
    engine::Log::Error("キャラIDが有効ではありません。charNo = {0}", engine::EnumName(charNo));
    return {};
}

}  // namespace

void CardListDBMgr::SetUpDB() {
    m_DB = std::make_unique<SqliteDatabase>(DB_PATH);
    m_TypeBattleList = ByFilterNo(ReadRecords(Select(TYPE, "IsBattle = 1"), ReadBeltType));
    // These must be loaded before the cards. ReadCard takes its filter numbers from m_FillterTbl,
    // and with that map empty they would all be 0.
    for (const DB_TBL_NAME table : {SERIES, NADREL, RARITY, THEME, NUMBER, HAVE}) {
        m_FillterTbl[table] = ByFilterNo(ReadRecords(GetDBDataTable(table), ReadFilter));
    }

    const auto readCard = [this](const ResultRow& row) { return ReadCard(row); };
    // IS NOT also keeps a row whose barcode is NULL, which a plain <> would drop.
    m_CardInfoList = ReadRecords(Select(CARD_LIST, "Barcode IS NOT 'NONE'"), readCard);
    // The series decides first and the number only within it: (1, 20) comes before (2, 3).
    const auto place = [](const ST_CARD_INFO& card) { return std::pair(card.SeriesIdx, card.CardNo); };
    // The shipped rows are in order as a rule, and the records are heavy to move.
    if (!std::ranges::is_sorted(m_CardInfoList, {}, place))
        std::ranges::stable_sort(m_CardInfoList, {}, place);
    m_ScanTotalCount = GetScanCardCount();
}

ST_CARD_INFO CardListDBMgr::ReadCard(const ResultRow& row) const {
    ST_CARD_INFO card;
    // Stores the text and its FilterNo from a single lookup. The whole filter is returned as well,
    // because the creature's entry also supplies isNotActNadrel.
    const auto readFiltered = [&](DB_TBL_NAME table, const char* column, std::string& text, int& index) {
        text = row.Text(column);
        ST_FILLTER_INFO filter = GetFillterInfo(table, text);
        index = filter.FilterNo;
        return filter;
    };
    card.Name = row.Text("Name");
    card.Barcode = row.Text("Barcode");
    card.CardID = CardIDOf(row);
    card.CardNo = row.Int("CardNo");
    readFiltered(SERIES, "Series", card.Series, card.SeriesIdx);
    readFiltered(RARITY, "Rarity", card.Rarity, card.RarityIdx);
    readFiltered(THEME, "Theme", card.Theme, card.ThemeIdx);
    card.isNotActNadrel = readFiltered(NADREL, "NadrelNo", card.NadrelNo, card.NadrelNoIdx).isNotActNadrel;
    readFiltered(NUMBER, "Number", card.Number, card.NumberIdx);
    card.CharNo = row.Int("CharNo");
    card.CardReverse = row.Text("CardReverse");
    card.isScanned = row.Flag("Scanned");
    card.CardTheme = row.Text("CardTheme");
    return card;
}

void CardListDBMgr::DeleteUserDB() try {
    // An open database is deleted through its own object, and otherwise only the file is removed.
    // The cached lists are not touched here and keep their contents until the next SetUpDB.
    if (m_DB) {
        m_DB->DeleteDB(DB_PATH);
    } else {
        SqliteDatabase::DeleteDBFile(DB_PATH);
    }
} catch (const std::system_error& error) {
    engine::Log::Error("CardListDBMgr: {}", error.what());
}

bool CardListDBMgr::GetFillterList(DB_TBL_NAME table, std::vector<ST_FILLTER_INFO>& list) const {
    const bool hasList = m_FillterTbl.contains(table);
    // The answer for a table that is no filter is still a usable list: STAMP copies the HAVE
    // choices and returns false, whereas HAVE copies the same choices and returns true. Before
    // SetUpDB even HAVE is missing, and the list becomes empty.
    const auto found = m_FillterTbl.find(hasList ? table : HAVE);
    list = found == m_FillterTbl.end() ? std::vector<ST_FILLTER_INFO>() : found->second;
    return hasList;
}

ST_FILLTER_INFO CardListDBMgr::GetFillterInfo(DB_TBL_NAME table, std::string_view key) const {
    const auto list = m_FillterTbl.find(table);
    if (list == m_FillterTbl.end()) return {};
    const auto entry = std::ranges::find(list->second, key, &ST_FILLTER_INFO::Value);
    return entry == list->second.end() ? ST_FILLTER_INFO() : *entry;
}

bool CardListDBMgr::GetCardInfoList(std::vector<ST_CARD_INFO>& list, int SeriesIdx, int RarityIdx,
                                    int ThemeIdx, int NadrelNoIdx, int NumberIdx, int Scanned) const {
    // A card whose text had no filter entry carries the number 0. It therefore passes only while
    // that filter is off, since a wanted 0 lets every card through.
    const auto passes = [](int value, int wanted) { return wanted <= 0 || value == wanted; };
    list.clear();
    for (const ST_CARD_INFO& card : m_CardInfoList) {
        // With Scanned at 2 the comparison wants isScanned to be true, and with 1 it wants false.
        if (passes(card.SeriesIdx, SeriesIdx) && passes(card.RarityIdx, RarityIdx) &&
            passes(card.ThemeIdx, ThemeIdx) && passes(card.NadrelNoIdx, NadrelNoIdx) &&
            passes(card.NumberIdx, NumberIdx) && (Scanned <= 0 || card.isScanned == (Scanned == kOwned))) {
            list.push_back(card);
        }
    }
    return !list.empty();
}

int CardListDBMgr::GetCardID(std::string_view nadrelNo) const {
    const auto card = std::ranges::find(m_CardInfoList, nadrelNo, &ST_CARD_INFO::NadrelNo);
    // The position counts in m_CardInfoList as SetUpDB sorted it, so it fits the list that
    // GetCardInfoList gives without filters, and not a filtered one.
    return card == m_CardInfoList.end() ? 0 : static_cast<int>(card - m_CardInfoList.begin());
}

ResultTable CardListDBMgr::GetDBDataTable(DB_TBL_NAME table) {
    // Select puts a condition after WHERE in its statement, and TRUE keeps that valid while
    // letting all rows through.
    return Select(table, "TRUE");
}

int CardListDBMgr::GetScanCardCount() {
    return static_cast<int>(Select(CARD_LIST, "Scanned = 1").Rows.size());
}

SharedRow CardListDBMgr::GetCharaListData(CHAR_NO charNo) {
    return SelectFirst(CHAR, "Enum", static_cast<int>(charNo));
}

SharedRow CardListDBMgr::GetValue2ListData(DB_TBL_NAME table, const std::string& value) {
    return SelectFirst(table, "Value", value);
}

SharedRow CardListDBMgr::GetCardListData(const std::string& barcode) {
    // A failed query also ends in the empty row, since SelectFirst returns null for it just as for
    // an unknown code.
    if (SharedRow card = SelectFirst(CARD_LIST, "Barcode", barcode)) return card;
    return EmptyCardRow();
}

SharedRow CardListDBMgr::EmptyCardRow() {
    // The arguments (1, "Barcode") are a count and a value: one column of that name, to go with
    // the one cell.
    return std::make_shared<ResultRow>(std::make_shared<std::vector<std::string>>(1, "Barcode"),
                                       std::vector<Cell>{"NONE"});
}

bool CardListDBMgr::GetNadrelMaterial(CHAR_NO charNo, std::string& toyCode1, std::string& toyCode2) {
    const SharedRow stamp = SelectFirst(STAMP, "CharNo", static_cast<int>(charNo));
    // Both texts are written even when no stamp is found, so the caller's old values do not
    // survive a false result.
    toyCode1 = TextOf(stamp, "NadrelNo1", "NONE");
    toyCode2 = TextOf(stamp, "NadrelNo2", "NONE");
    return stamp != nullptr;
}

bool CardListDBMgr::GetNadrelMaterial(CHAR_NO charNo, std::string& nadrelNo) {
    const SharedRow card = SelectFirst(CARD_LIST, "CharNo", static_cast<int>(charNo));
    nadrelNo = TextOf(card, "NadrelNo", "NONE");
    return card != nullptr;
}

std::string CardListDBMgr::GetCharNameTable(CHAR_NO charNo) {
    return TextOf(GetCharaListData(charNo), "Name");
}

SharedRow CardListDBMgr::GetStampData(int enumNo) {
    return SelectFirst(STAMP, "Enum", enumNo);
}

ResultTable CardListDBMgr::GetStampListDataTable(const std::string& toyCode) {
    // The numbered parameter ?1 appears twice but is bound once, so a single value serves both
    // columns.
    return Select(STAMP, "NadrelNo1 = ?1 OR NadrelNo2 = ?1", {toyCode});
}

ResultTable CardListDBMgr::GetStampListDataTable(const std::string& toyCode1, const std::string& toyCode2) {
    return Select(STAMP, "NadrelNo1 IN (?, ?)", {toyCode1, toyCode2});
}

std::vector<ST_STAMP_INFO> CardListDBMgr::GetStampList(bool isUnLockedCheck) {
    ResultTable stamps = GetDBDataTable(STAMP);
    // Runs on the raw rows, before ReadStamp parses them, so placeholder and locked rows are not
    // converted at all. As the table is read on each call, a stamp that was just released shows up
    // in the next list.
    std::erase_if(stamps.Rows, [isUnLockedCheck](const SharedRow& row) {
        return row->Text("Name") == "NONE" || (isUnLockedCheck && row->Text("UnLocked") == "0");
    });
    return ByFilterNo(ReadRecords(stamps, ReadStamp));
}

ST_STAMP_INFO CardListDBMgr::GetStampInfo(std::string_view value) {
    // Passes false so that locked stamps are found too. An unknown value gives a record with
    // default fields.
    const std::vector<ST_STAMP_INFO> stamps = GetStampList(false);
    const auto stamp = std::ranges::find(stamps, value, &ST_STAMP_INFO::Value);
    return stamp == stamps.end() ? ST_STAMP_INFO() : *stamp;
}

std::string CardListDBMgr::GetCardThemeTex(const std::string& cardThemeId) {
    return TextOf(GetValue2ListData(CARD_THEME, cardThemeId), "Tex");
}

bool CardListDBMgr::UpdateScanCard(const std::string& barcode, std::span<const CHAR_NO> heroes) {
    const bool isWritten = Try([&](SqliteDatabase& db) {
        // The heroes and the card share one transaction, so a failure at the card does not leave
        // heroes unlocked without it.
        db.InTransaction([&] {
            for (const CHAR_NO hero : heroes)
                db.ExecuteNonQuery(SetFlagStatement(CHAR, "UnLocked", "Enum"), {static_cast<int>(hero)});
            db.ExecuteNonQuery(SetFlagStatement(CARD_LIST, "Scanned", "Barcode"), {barcode});
        });
    });
    // The memory changes only after the write has succeeded; otherwise the count and the card's
    // flag would run ahead of the tables.
    if (!isWritten) return false;
    // Added without a look at the old flag, which is why the card must not have been scanned
    // before: a second call would count it twice.
    ++m_ScanTotalCount;
    const auto card = std::ranges::find(m_CardInfoList, barcode, &ST_CARD_INFO::Barcode);
    if (card != m_CardInfoList.end()) card->isScanned = true;
    return true;
}

bool CardListDBMgr::UpdateReleaseChara(CHAR_NO charNo) {
    return SetFlag(CHAR, "UnLocked", "Enum", static_cast<int>(charNo));
}

bool CardListDBMgr::UpdateReleaseStamp(const std::string& stampVal) {
    return SetFlag(STAMP, "UnLocked", "Value", stampVal);
}

// A new entry shifts all the others, so writing only some of the slots would lose one.
bool CardListDBMgr::UpdateScanHistory(std::span<const ST_SCAN_HISTORY> list) {
    return Try([list](SqliteDatabase& db) {
        db.InTransaction([&] {
            // With 12 entries the slots 0 to 9 are written and the last two entries are dropped.
            // With 3 entries only slots 0 to 2 change. The position in the list decides the slot,
            // not the entry's idx.
            for (int i = 0; i < std::min<int>(SAVE_HISTORY_NUM, std::ssize(list)); ++i) {
                // An UPDATE adds no rows, so the table must already hold one for each slot number.
                db.ExecuteNonQuery(
                    "UPDATE ScanHistory SET CharNo = ?, HensinActed = ?, IsFavorite = ? WHERE No = ?",
                    {static_cast<int>(list[i].charNo), int{list[i].isHensinAct}, int{list[i].isFavorite}, i});
            }
        });
    });
}

BARCODE CardListDBMgr::GetBarcodeFromString(std::string_view text) {
    return engine::ParseEnum<BARCODE>(text).value_or(BARCODE::NONE);
}

CHAR_NO CardListDBMgr::GetCharNoFromString(std::string_view text) {
    return engine::ParseEnum<CHAR_NO>(text).value_or(CHAR_NO::NONE);
}

BELT_TYPE CardListDBMgr::GetBeltTypeFromString(std::string_view text) {
    return engine::ParseEnum<BELT_TYPE>(text).value_or(BELT_TYPE::NONE);
}

CHAR_NO CardListDBMgr::GetCharNoFromBarcode(const ResultRow& row) {
    // The column holds the number of the enum member, not its name, so it is cast and not parsed.
    // When no number is found the result is the member with value 0.
    return static_cast<CHAR_NO>(row.FindInt("CharNo").value_or(0));
}

bool CardListDBMgr::IsEnableBattleTolvanTheme(std::string_view theme) {
    // Only these three are excluded, so any other text passes, "NONE" and an empty one included.
    return theme != "REPLICA" && theme != "ORVANTE" && theme != "RAINBOW";
}

std::string CardListDBMgr::GetCardImagePath(std::string_view CardID, CARD_IMAGE_TYPE type) {
    switch (type) {
        case CARD_IMAGE_TYPE::_FRONT:
            return fmt::format("2D/Textures/Cmn2D/CARD_DETAIL_IMAGE/{}_F.png", CardID);
        case CARD_IMAGE_TYPE::_BACK:
            return fmt::format("2D/Textures/Cmn2D/CARD_DETAIL_IMAGE/{}_B.png", CardID);
        default: return fmt::format("2D/Textures/Cmn2D/CARD_IMAGE/{}.png", CardID);
    }
}

std::string CardListDBMgr::GetCardImagePath(const ResultRow& data, CARD_IMAGE_TYPE type) {
    return GetCardImagePath(CardIDOf(data), type);
}

std::string CardListDBMgr::GetCardThemeImagePath(const std::string& cardThemeId) {
    // The theme's Tex takes the place of a card ID, so theme pictures are looked up in the same
    // folder as the cards' list pictures.
    return GetCardImagePath(GetCardThemeTex(cardThemeId), CARD_IMAGE_TYPE::_LIST);
}

std::string CardListDBMgr::GetCardReverseImagePath(const std::string& cardReverse) {
    const SharedRow back = GetValue2ListData(CARD_REVERSE, cardReverse);
    if (!back || cardReverse == "NONE") return {};
    // AddKey is a text and is filled with zeros on the left to two characters: "R" with key "5"
    // gives "R05.png", and key "12" stays as it is.
    return fmt::format("2D/Textures/Cmn2D/CARD_REVERSE/{}{:0>2}.png", cardReverse, back->Text("AddKey"));
}

ASSET_PATH CardListDBMgr::GetBeltVoicePath(std::string_view key, const ST_STAMP_INFO& info) {
    // A stamp can use another stamp's voice: Value "A" with UseSoundStamp "B" and key "K" gives
    // Sounds/Voice/K/PLOX_VOICE_B.wav. With "NONE" or an empty text the file ends in A.
    const bool borrowsVoice = !info.UseSoundStamp.empty() && info.UseSoundStamp != "NONE";
    return {
        fmt::format("Sounds/Voice/{}/PLOX_VOICE_{}.wav", key, borrowsVoice ? info.UseSoundStamp : info.Value),
        false};
}

ASSET_PATH CardListDBMgr::GetHenshinVideoPath(CHAR_NO charNo) {
    return VideoPath(charNo, &CardDataCharNo::Param::HenshinPath);
}

ASSET_PATH CardListDBMgr::GetSpAttackVideoPath(CHAR_NO charNo) {
    return VideoPath(charNo, &CardDataCharNo::Param::SpAttackPath);
}

bool CardListDBMgr::Try(const std::function<void(SqliteDatabase&)>& work) try {
    // Thrown inside the function's own try block, so that a call before SetUpDB is logged and
    // answered with false like a failed statement.
    if (!m_DB) throw std::runtime_error("the database is not set up");
    work(*m_DB);
    // Work that ends without an exception still counts as failed when CanExQuery returns false.
    return m_DB->CanExQuery();
} catch (const std::runtime_error& error) {
    engine::Log::Error("CardListDBMgr: {}", error.what());
    return false;
}

// Without the order by rowid, an index would decide which row is first.
ResultTable CardListDBMgr::Select(DB_TBL_NAME table, std::string_view condition,
                                  SqliteDatabase::Values values) {
    // Stays empty when Try fails before the assignment, and the caller then gets a table without
    // rows. The condition becomes part of the statement's text, so values from callers belong in
    // the bound parameters.
    std::optional<ResultTable> result;
    Try([&](SqliteDatabase& db) {
        result = db.ExecuteQuery(
            fmt::format("SELECT * FROM {} WHERE {} ORDER BY rowid", NameOf(table), condition), values);
    });
    return std::move(result).value_or(ResultTable());
}

SharedRow CardListDBMgr::SelectFirst(DB_TBL_NAME table, std::string_view column, Cell value) {
    const ResultTable result = Select(table, fmt::format("{} = ?", column), {std::move(value)});
    // The rows come in rowid order, so with several matches the one stored first wins.
    return result.Rows.empty() ? nullptr : result[0];
}

bool CardListDBMgr::SetFlag(DB_TBL_NAME table, std::string_view flag, std::string_view column, Cell value) {
    return Try(
        [&](SqliteDatabase& db) { db.ExecuteNonQuery(SetFlagStatement(table, flag, column), {value}); });
}

std::string CardListDBMgr::SetFlagStatement(DB_TBL_NAME table, std::string_view flag,
                                            std::string_view column) {
    // Gives, for example, "UPDATE CharTbl SET UnLocked = 1 WHERE Enum = ?". It is separate from
    // SetFlag so that UpdateScanCard can run several such statements in one transaction.
    return fmt::format("UPDATE {} SET {} = 1 WHERE {} = ?", NameOf(table), flag, column);
}
