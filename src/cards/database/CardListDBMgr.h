#pragma once

#include <unordered_map>

#include "cards/database/CardRecords.h"
#include "cards/database/SqliteDatabase.h"
#include "content/ASSET_PATH.h"
#include "core/agent/QelSingletonAgent.h"

/// The one owner of the card database, and of the caches from which the lists are filtered.
///
/// Nothing here throws. A statement that fails, or has no database to run on, is logged: a lookup then finds
/// nothing and an update returns false. "First" means in the table's stored order.
class CardListDBMgr : public QelEngineBase::QelSingletonAgent<CardListDBMgr> {
public:
    static constexpr const char* DB_PATH = "ScanCardList.db";
    static constexpr int SAVE_HISTORY_NUM = 10;

    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("Templates/DataBase/CardListDBMgr");
    }

    /// Opens the database, installing or migrating it if need be, and rebuilds the caches.
    void SetUpDB();
    /// The next SetUpDB installs the shipped database.
    void DeleteUserDB();

    // The caches, empty before SetUpDB. Filters and types are in the order of their FilterNo.

    const std::vector<ST_BELT_TYPE_INFO>& TypeBattleList() const { return m_TypeBattleList; }
    int ScanTotalCount() const { return m_ScanTotalCount; }
    /// For a table that is no filter it gives the HAVE list and false.
    bool GetFillterList(DB_TBL_NAME table, std::vector<ST_FILLTER_INFO>& list) const;
    /// All empty when there is no such entry.
    ST_FILLTER_INFO GetFillterInfo(DB_TBL_NAME table, std::string_view key) const;
    /// By series and number. An argument of 0 does not filter; `Scanned` is 2 for owned cards, 1 for the
    /// others. Returns whether there are any.
    bool GetCardInfoList(std::vector<ST_CARD_INFO>& list, int SeriesIdx = 0, int RarityIdx = 0,
                         int ThemeIdx = 0, int NadrelNoIdx = 0, int NumberIdx = 0, int Scanned = 0) const;
    /// The position of the creature's first card in the unfiltered list, or 0.
    int GetCardID(std::string_view nadrelNo) const;

    // Lookups. A row is null, and a text empty, when there is none.

    ResultTable GetDBDataTable(DB_TBL_NAME table);
    int GetScanCardCount();
    SharedRow GetCharaListData(CHAR_NO charNo);
    SharedRow GetValue2ListData(DB_TBL_NAME table, const std::string& value);
    /// Never null: for an unknown code it is an EmptyCardRow.
    SharedRow GetCardListData(const std::string& barcode);
    /// A new row that holds only the Barcode "NONE".
    static SharedRow EmptyCardRow();
    /// The two toy codes of the character's stamp, or "NONE" and false.
    bool GetNadrelMaterial(CHAR_NO charNo, std::string& toyCode1, std::string& toyCode2);
    /// The creature on the character's own card, or "NONE" and false.
    bool GetNadrelMaterial(CHAR_NO charNo, std::string& nadrelNo);
    std::string GetCharNameTable(CHAR_NO charNo);
    SharedRow GetStampData(int enumNo);
    /// The stamps that have that toy code on either side.
    ResultTable GetStampListDataTable(const std::string& toyCode);
    /// The stamps whose first toy code is one of the two.
    ResultTable GetStampListDataTable(const std::string& toyCode1, const std::string& toyCode2);
    /// The named stamps by FilterNo; with `isUnLockedCheck`, without the locked ones.
    std::vector<ST_STAMP_INFO> GetStampList(bool isUnLockedCheck);
    ST_STAMP_INFO GetStampInfo(std::string_view value);
    std::string GetCardThemeTex(const std::string& cardThemeId);

    // Updates. Each is on the disk when it returns true.

    /// For a card that is not scanned yet. The heroes that it unlocks are written with it, all or none.
    bool UpdateScanCard(const std::string& barcode, std::span<const CHAR_NO> heroes = {});
    bool UpdateReleaseChara(CHAR_NO charNo);
    bool UpdateReleaseStamp(const std::string& stampVal);
    /// Writes the first ten entries to the slots of their positions, all or none.
    bool UpdateScanHistory(std::span<const ST_SCAN_HISTORY> list);

    // A text that is no member's exact name gives NONE.
    static BARCODE GetBarcodeFromString(std::string_view text);
    static CHAR_NO GetCharNoFromString(std::string_view text);
    static BELT_TYPE GetBeltTypeFromString(std::string_view text);
    static CHAR_NO GetCharNoFromBarcode(const ResultRow& row);
    static bool IsEnableBattleTolvanTheme(std::string_view theme);

    static std::string GetCardImagePath(std::string_view CardID, CARD_IMAGE_TYPE type);
    static std::string GetCardImagePath(const ResultRow& data, CARD_IMAGE_TYPE type);
    std::string GetCardThemeImagePath(const std::string& cardThemeId);
    /// Empty for a card without a back.
    std::string GetCardReverseImagePath(const std::string& cardReverse);
    static ASSET_PATH GetBeltVoicePath(std::string_view key, const ST_STAMP_INFO& info);
    /// Invalid, with an error logged, for a character without a master row.
    static ASSET_PATH GetHenshinVideoPath(CHAR_NO charNo);
    static ASSET_PATH GetSpAttackVideoPath(CHAR_NO charNo);

private:
    bool Try(const std::function<void(SqliteDatabase&)>& work);
    ResultTable Select(DB_TBL_NAME table, std::string_view condition, SqliteDatabase::Values values = {});
    SharedRow SelectFirst(DB_TBL_NAME table, std::string_view column, Cell value);
    bool SetFlag(DB_TBL_NAME table, std::string_view flag, std::string_view column, Cell value);
    static std::string SetFlagStatement(DB_TBL_NAME table, std::string_view flag, std::string_view column);
    ST_CARD_INFO ReadCard(const ResultRow& row) const;

    std::unique_ptr<SqliteDatabase> m_DB;
    std::vector<ST_BELT_TYPE_INFO> m_TypeBattleList;
    std::unordered_map<DB_TBL_NAME, std::vector<ST_FILLTER_INFO>, DBTblNameCompare, DBTblNameCompare>
        m_FillterTbl;
    std::vector<ST_CARD_INFO> m_CardInfoList;
    int m_ScanTotalCount = 0;  ///< Scanned rows without a barcode count too.
};
