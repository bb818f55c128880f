#include "cards/Scanning.h"
#include "cards/scan/ScanSetScript.h"
#include "support/faults/DiskFaults.h"

namespace {

using engine::WriteFile;

/// A collection with some of every kind of progress, made as a player makes it, and the scan tab waiting for
/// its next card.
class Progress : public test::Scanning {
protected:
    void SetUp() override {
        Scanning::SetUp();
        // Into an empty data folder, the set-up installed the shipped table as it is.
        m_ShippedCards = test::Ask("SELECT count(*) FROM CardList");
        m_Tab = Open<ScanSetScript>("Binder/ScanSet");
        m_Tab->In2D();
        StepSeconds(0.5f);
        m_Tab->SetEnabled(false);
    }

    static void Collect() {
        const ST_SCAN_HISTORY history[] = {{.charNo = CHAR_NO::RIGEL, .isHensinAct = true},
                                           {.charNo = CHAR_NO::ALTAIR, .isFavorite = true}};
        ASSERT_TRUE(Db().UpdateScanCard("OR1002", std::array{CHAR_NO::ALTAIR}) &&
                    Db().UpdateScanCard("OR1023", std::array{CHAR_NO::RIGEL}) &&
                    Db().UpdateReleaseStamp("S002AQL00") && Db().UpdateScanHistory(history));
    }

    /// The collection as an earlier version left it: that one had a card fewer.
    void CollectInAnOlderVersion() {
        Collect();
        SqliteDatabase(CardListDBMgr::DB_PATH)
            .ExecuteNonQuery("DELETE FROM CardList WHERE Barcode = 'OR3001'");
        WriteFile(m_DataFolder / "Ver", "04.13");
    }

    /// Shows the tab a card that brings two heroes, and lets it read that.
    void ScanTheNextCard() {
        m_Tab->SetEnabled(true);
        engine::Engine::Get().Step();
        const bool isRegistered = Db().GetCardListData("OR3022")->Flag("Scanned");
        if (m_Tab->Jobno() == ScanSetJob::SCAN_SUCCESS && !isRegistered)
            throw std::runtime_error("a success without a registration");
    }

    /// Every kind of progress. The number of cards tells the shipped list from an older one.
    static std::string Collection() {
        return fmt::format(
            "{} cards; scanned {}; heroes {}; stamps {}; history {}",
            test::Ask("SELECT count(*) FROM CardList"),
            test::Ask("SELECT Barcode FROM CardList WHERE Scanned = 1 ORDER BY rowid"),
            test::Ask("SELECT Enum FROM CharTbl WHERE UnLocked = 1 ORDER BY Enum"),
            test::Ask("SELECT Enum FROM StampTbl WHERE UnLocked = 1 ORDER BY Enum"),
            test::Ask("SELECT No || ':' || CharNo || HensinActed || IsFavorite FROM ScanHistory WHERE CharNo "
                      "ORDER BY No"));
    }

    /// Leaves out a journal that begins with a zero byte: SQLite ignores that one and overwrites it at the
    /// next write.
    std::set<std::string> FilesInDataFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_DataFolder.Path())) {
            const std::optional<engine::Bytes> bytes = engine::ReadFile(entry.path());
            const bool isColdJournal = entry.path().string().ends_with("-journal") && bytes &&
                                       (bytes->empty() || bytes->front() == 0);
            if (!isColdJournal) names.insert(entry.path().filename());
        }
        return names;
    }

    /// What Collection() gives for that progress in the shipped list.
    std::string Shipped(std::string_view progress) const {
        return fmt::format("{} cards; {}", m_ShippedCards, progress);
    }

    engine::Ref<ScanSetScript> m_Tab;
    std::string m_ShippedCards;
};

TEST_F(Progress, NoneIsLostWhenTheProcessDiesOrTheDiskFillsAtAnyFileOperation) {
    const std::string collected =
        Shipped("scanned OR1002 OR1023; heroes 2 3 4; stamps 2; history 0:410 1:301");
    const struct {
        const char* what;
        std::function<void()> collect, work;
        /// What the restart may find: as it was, or with the work done. The last is what the work gives.
        std::vector<std::string> outcomes;
    } cases[] = {
        {"an install",
         [] { Db().DeleteUserDB(); },
         [] { Db().SetUpDB(); },
         {Shipped("scanned ; heroes 2; stamps ; history ")}},
        {"a migration", [this] { CollectInAnOlderVersion(); }, [] { Db().SetUpDB(); }, {collected}},
        {"a registration",
         [this] {
             Collect();
             Show({"OR3022"});
         },
         [this] { ScanTheNextCard(); },
         {collected,
          Shipped("scanned OR1002 OR1023 OR3022; heroes 2 3 4 7 10; stamps 2; history 0:410 1:301")}},
        {"a stamp release",
         Collect,
         [] { Db().UpdateReleaseStamp("S003CET00"); },
         {collected, Shipped("scanned OR1002 OR1023; heroes 2 3 4; stamps 2 3; history 0:410 1:301")}},
    };
    for (const auto& [what, collect, work, outcomes] : cases) {
        SCOPED_TRACE(what);
        Db().DeleteUserDB();
        Db().SetUpDB();
        collect();
        // Nothing half made stays behind.
        std::set<std::string> files = FilesInDataFolder();
        files.insert({CardListDBMgr::DB_PATH, "Ver"});
        test::ForEveryDiskFault(work, [&] {
            Db().SetUpDB();
            EXPECT_THAT(Collection(), testing::AnyOfArray(outcomes));
            EXPECT_EQ(test::Ask("PRAGMA integrity_check"), "ok");
            EXPECT_EQ(FilesInDataFolder(), files);
        });
        EXPECT_EQ(Collection(), outcomes.back()) << "without a fault";
    }
}

}  // namespace
