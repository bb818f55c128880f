/*
 * Tests the card database manager on real files in the test's data folder. The tests put a
 * collection into an earlier or damaged state through SQL and through the Ver file beside it, then
 * query it or call SetUpDB and check what was carried over, replaced or logged. A query can follow
 * a file change directly, since the expected results need the open itself to bring the database up
 * to date. The later tests register cards and stamps and check that lists and lookups follow.
 */
#include "app/MobileSettingMgr.h"
#include "cards/Scanning.h"
#include "support/faults/DiskFaults.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::WriteFile;
using test::Ask;

constexpr const char* kName = CardListDBMgr::DB_PATH;
// Ver must match this for a collection to count as current. Any other version leads to a
// migration, a higher one such as 99.99 as much as 04.13.
const std::string kShippedVersion(MobileSettingMgr::DB_VERSION);

class CardDatabase : public test::ApplicationTest {
protected:
    static CardListDBMgr& Db() { return *CardListDBMgr::I(); }

    static void Script(std::string_view script) { SqliteDatabase(kName).ExecuteScript(script); }

    /// A collection of an earlier version. Rigel's card is scanned, though he is still locked.
    void MakeOldCollection() {
        // The second = in SQL compares: UnLocked = Enum = 105 stores 1 for hero 105 and 0 for the
        // others. Hero 1 then gets 2, which a migration must not take for unlocked.
        Script(
            "UPDATE CardList SET Scanned = 1 WHERE Barcode IN ('OR1002', 'OR1023');"
            "UPDATE CharTbl SET UnLocked = Enum = 105; UPDATE CharTbl SET UnLocked = 2 WHERE Enum = 1;"
            "UPDATE StampTbl SET UnLocked = Enum = 3; UPDATE ScanHistory SET CharNo = 105, IsFavorite = 1 "
            "WHERE No = 4;"
            "DELETE FROM CardList WHERE Barcode = 'OR3001'");
        // Written after the script, because a query made from here on already meets the migrated
        // table.
        WriteFile(m_DataFolder / "Ver", "04.13");
    }

    void ExpectMigrated() {
        EXPECT_EQ(Ask("SELECT Barcode FROM CardList WHERE Scanned OR Barcode = 'OR3001' ORDER BY 1"),
                  "OR1002 OR1023 OR3001");
        // Hero 105 was unlocked before. Heroes 3 and 4 were not: they follow from the scanned
        // cards OR1002 and OR1023. Hero 1, with its 2, is missing.
        EXPECT_EQ(Ask("SELECT Enum FROM CharTbl WHERE UnLocked AND Enum IN (1, 3, 4, 105) ORDER BY 1"),
                  "3 4 105");
        EXPECT_EQ(Ask("SELECT Enum FROM StampTbl WHERE UnLocked"), "3");
        EXPECT_EQ(Ask("SELECT No FROM ScanHistory WHERE CharNo = 105 AND IsFavorite"), "4");
        EXPECT_EQ(ReadFile(m_DataFolder / "Ver"), kShippedVersion);
        EXPECT_FALSE(exists(m_DataFolder / "copy_ScanCardList.db") ||
                     exists(m_DataFolder / "ScanCardList.db-journal"));
    }
};

TEST_F(CardDatabase, AWriteThatWasCutShortIsRolledBackBeforeAMigration) {
    MakeOldCollection();
    // The current version keeps SetUpDB from migrating yet, so the faults hit a write to the old
    // table.
    WriteFile(m_DataFolder / "Ver", kShippedVersion);
    Db().SetUpDB();
    const std::vector<ST_SCAN_HISTORY> history(4, {.charNo = CHAR_NO::MIRA});
    test::ForEveryDiskFault([&] { Db().UpdateScanHistory(history); },
                            [this] {
                                WriteFile(m_DataFolder / "Ver", "99.99");
                                ExpectMigrated();
                                // The four entries fill the rows 0 to 3 in one piece or not at
                                // all. Row 4, which ExpectMigrated looks for, is outside their
                                // reach.
                                EXPECT_THAT(Ask("SELECT count(*) FROM ScanHistory WHERE CharNo = 5"),
                                            testing::AnyOf("0", "4"));
                            });
}

TEST_F(CardDatabase, CopesWithWhateverItFindsInTheDataFolder) {
    const std::string countScanned = "SELECT count(*) FROM CardList WHERE Scanned";
    MakeOldCollection();
    fs::remove(m_DataFolder / "Ver");
    // The old collection had two scanned cards. Zero means that nothing is taken over when its
    // version is unknown.
    EXPECT_EQ(Ask(countScanned), "0") << "without a version file";

    WriteFile(m_DataFolder / kName, "");
    EXPECT_EQ(Ask(countScanned), "0") << "an empty file";

    Script(
        "UPDATE CardList SET Scanned = 1 WHERE Barcode = 'OR1001'; DROP TABLE ScanHistory;"
        "ALTER TABLE StampTbl DROP COLUMN UnLocked");
    WriteFile(m_DataFolder / "Ver", kShippedVersion + "\n");
    EXPECT_EQ(Ask(countScanned + " UNION ALL SELECT count(*) FROM ScanHistory"), "1 10") << "an older schema";

    const std::string junk(5000, 'x');
    WriteFile(m_DataFolder / kName, junk);
    WriteFile(m_DataFolder / "Ver", "01.00");
    EXPECT_EQ(Ask(countScanned), "0") << "no database";
    // A file that can't be read as a database is replaced, but its bytes survive under the copy's
    // name.
    EXPECT_EQ(ReadFile(m_DataFolder / "copy_ScanCardList.db"), junk);
}

TEST_F(CardDatabase, WithoutTheShippedFileAnOldCollectionServesOnAndANewOneIsEmpty) {
    MakeOldCollection();
    const std::string shipped = std::exchange(engine::Folders::Current().readOnly, "file:///nowhere");
    Db().SetUpDB();
    EXPECT_EQ(Db().ScanTotalCount(), 2);
    // The version stays old along with the data, so the migration remains due.
    EXPECT_EQ(ReadFile(m_DataFolder / "Ver"), "04.13");

    Db().DeleteUserDB();
    Db().SetUpDB();
    std::vector<ST_CARD_INFO> cards;
    EXPECT_FALSE(Db().GetCardInfoList(cards) || Db().UpdateScanCard("OR1001") ||
                 exists(m_DataFolder / "Ver"));
    // One error for each of the two SetUpDB calls made while the folder was wrong.
    EXPECT_EQ(m_Log.Take("ERROR: the file DB named file:///nowhere/ScanCardList.db"), 2);
    EXPECT_GT(m_Log.Take("ERROR: Can't execute the query"), 0);

    // The folder returns as a file URL, which must work too.
    engine::Folders::Current().readOnly = "file://" + shipped;
    Db().SetUpDB();
    EXPECT_TRUE(Db().GetCardInfoList(cards));
}

TEST_F(CardDatabase, TheListIsSortedFilteredAndFollowsARegistration) {
    Script(
        "UPDATE CardList SET CardNo = 1234 WHERE Barcode = 'OR1001'; UPDATE CardList SET Series = 'X' WHERE "
        "Barcode = 'OR2002';"
        "UPDATE CardList SET CardNo = NULL WHERE Barcode = 'OR1002'; UPDATE CardList SET Scanned = 1 WHERE "
        "Barcode = 'NONE'");
    Db().SetUpDB();
    // Comes from OR1002, whose number is now NULL. The text in Series causes no such message.
    EXPECT_EQ(m_Log.Take("the column CardNo holds no integer"), 1);
    const int uncoded = Db().ScanTotalCount();
    EXPECT_GT(uncoded, 0);

    std::vector<ST_CARD_INFO> cards;
    Db().GetCardInfoList(cards);
    // Series X comes first. OR1003 is second because OR1001 moved to number 1234 and OR1002 has no
    // number.
    EXPECT_EQ(cards[0].CardID + " " + cards[1].Barcode, "X_002 OR1003");
    Db().GetCardInfoList(cards, 1);
    EXPECT_TRUE(cards.back().CardID.ends_with("_1234"));
    const size_t inSeries = cards.size();

    // The last argument selects by registration: 1 gives unscanned cards, 2 scanned ones. The
    // cards without a barcode are marked as scanned, yet they don't appear here, though
    // ScanTotalCount includes them.
    EXPECT_FALSE(Db().GetCardInfoList(cards, 0, 0, 0, 0, 0, 2));
    EXPECT_TRUE(Db().UpdateScanCard("OR1005"));
    EXPECT_EQ(Db().ScanTotalCount(), uncoded + 1);
    Db().GetCardInfoList(cards, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(cards.size(), inSeries - 1);
    Db().GetCardInfoList(cards, 0, 0, 0, 0, 0, 2);
    EXPECT_THAT(cards, testing::ElementsAre(testing::Field(&ST_CARD_INFO::Barcode, "OR1005")));
}

TEST_F(CardDatabase, LookupsBindTheirKeysAndBuildPathsThatExist) {
    Db().SetUpDB();
    // Pasted into the query, the quote would end the literal and OR 1 would match each row. Bound,
    // it is a barcode that no card has, which yields the NONE row.
    EXPECT_EQ(Db().GetCardListData("' OR 1 --")->Text("Barcode"), "NONE");
    EXPECT_EQ(CardListDBMgr::GetBarcodeFromString("or1001"), BARCODE::NONE);
    EXPECT_NE(
        ASSET_PATH(Db().GetCardImagePath(*Db().GetCardListData("OR1001"), CARD_IMAGE_TYPE::_FRONT), false)
            .AssetIndex,
        0);
    EXPECT_NE(Db().GetHenshinVideoPath(CHAR_NO::VEGA).AssetIndex, 0);
    EXPECT_FALSE(Db().GetSpAttackVideoPath(CHAR_NO::NONE).IsValid());
    EXPECT_EQ(m_Log.Take("キャラIDが有効ではありません。charNo = NONE"), 1);

    std::string left, right;
    ASSERT_TRUE(Db().GetNadrelMaterial(CHAR_NO::ALTAIR, left, right));
    const size_t unlocked = Db().GetStampList(true).size();
    // The two materials go in swapped, since a stamp must be found whichever side its cards are
    // on.
    Db().UpdateReleaseStamp(Db().GetStampListDataTable(right, left)[0]->Text("Value"));
    EXPECT_EQ(Db().GetStampList(true).size(), unlocked + 1);
    for (const ST_STAMP_INFO& stamp : Db().GetStampList(false)) {
        EXPECT_NE(Db().GetBeltVoicePath("Stamp", stamp).AssetIndex, 0) << stamp.Value;
    }
}

}  // namespace
