/*
 * Checks how a content download is planned, run, broken off and taken up again. The plan tests
 * build one DownloadPlan after another on the same folder, so that what one records on disk is
 * what the next starts from. The flow tests script a server's answers, run the app's download from
 * launch and compare the dialog it ends in, the requests made and the files on disk.
 * SmallDownloadTest cuts the work to two small files, so that many bad answers, retries and disk
 * faults can be tried in turn.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "app/FlowTest.h"
#include "app/download/DownloadPlan.h"
#include "app/download/FlowDownload.h"
#include "cards/database/CardListDBMgr.h"
#include "content/QelSeekableAesStream.h"
#include "content/loader/TypedInstances.h"
#include "content/tables/ContentJson.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "support/faults/DiskFaults.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using testing::ElementsAre;
using testing::IsEmpty;
using Job = FlowDownloadJob;
using RevisionList = DownloadPlan::RevisionList;
using ForcedList = DownloadPlan::ForcedList;
namespace fs = std::filesystem;

// The two lists lie directly in this folder and the content files in a further "Android/" below
// it, which is how TakeFetched tells them apart.
const std::string kBase = "/content/04.03/Android/";
const std::string kRevisions = kBase + "FAT_FILEINFO.json";
const std::string kForced = kBase + "FAT_FORCE_DOWNLOAD_LIST.json";

struct DownloadPlanTest : testing::Test {
    DownloadPlan Plan(const RevisionList& server, const ForcedList& forced = {}) {
        return {ToJson(server), ToJson(forced), m_Names, m_Folder.Path()};
    }
    static std::vector<int> NumbersOf(const DownloadPlan& plan) {
        std::vector<int> numbers;
        for (const DownloadPlan::File& file : plan.Queue()) numbers.push_back(file.fat_no);
        return numbers;
    }

    test::TemporaryFolder m_Folder;
    // A name's position is its file number and also its place in the server's list. Files count
    // from 1, so entry 0 is a filler.
    std::vector<std::string> m_Names{"dummy", "a", "b", "c", "d", "e", "f"};
};

TEST_F(DownloadPlanTest, QueuesWhatIsNewRevisedOrForced) {
    // Puts on record what the next plan is measured against: files 1 to 5 at revision 5, and the
    // forced number 1 for files 3 and 4.
    Plan({"04.03.00", {{0, 0}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}}}, {{{3, 1}, {4, 1}}}).Complete();

    // 1 is older on the server, 2 newer, 3 forced as before, 4 forced anew, 5 emptied and 6 new.
    const RevisionList server{"04.03.07",
                              {{0, 9}, {10, 4}, {20, 0x80000000}, {30, 5}, {40, 5}, {0, 6}, {60, 0}}};
    // File 3 stays out although its second forced entry differs from the record, since its first
    // one matches. 99 has no entry in the server's list and is passed over.
    const DownloadPlan plan = Plan(server, {{{4, 0}, {3, 1}, {3, 2}, {99, 1}}});
    // Revision 0x80000000 of file 2 is newer than 5 only in an unsigned comparison; as a signed
    // 32-bit number it would be negative and the file would be missed.
    EXPECT_THAT(NumbersOf(plan), ElementsAre(2, 4, 6));
    // 20 + 40 + 60, the sizes of files 2, 4 and 6.
    EXPECT_EQ(plan.TotalSize(), 120);

    // A record that breaks off in mid-JSON has to count as no record: all files are due again
    // except 5, whose size is 0.
    WriteFile(m_Folder / "FAT_FILEINFO.json", "{\"pDataList\": [");
    EXPECT_THAT(NumbersOf(Plan(server)), ElementsAre(1, 2, 3, 4, 6));
}

TEST_F(DownloadPlanTest, ResumesFromTheLastCheckpoint) {
    const RevisionList server{"04.03.00", {{0, 0}, {400000, 1}, {1, 1}, {400000, 1}, {7, 1}}};
    DownloadPlan plan = Plan(server);
    // 400000 bytes are not yet enough for a checkpoint, so a new plan starts from the beginning.
    // The single byte of file 2 tips it over, and the count starts afresh: the 400000 of file 3
    // are again too few, and it is fetched once more.
    plan.Record(plan.Queue()[0]);
    EXPECT_THAT(NumbersOf(Plan(server)), ElementsAre(1, 2, 3, 4));
    plan.Record(plan.Queue()[1]);
    plan.Record(plan.Queue()[2]);
    EXPECT_THAT(NumbersOf(Plan(server)), ElementsAre(3, 4));
}

TEST_F(DownloadPlanTest, FilesWithoutANameAreLeftForAVersionThatKnowsThem) {
    // File 1 has an empty name and file 3 lies beyond the end of the names. With sizes 1, 2 and 4
    // a total can stand for just one set of files, so 2 means file 2 alone.
    RevisionList server{"04.03.00", {{0, 0}, {1, 0}, {2, 0}, {4, 0}}};
    m_Names = {"dummy", "", "b"};
    DownloadPlan plan = Plan(server);
    EXPECT_EQ(plan.TotalSize(), 2);
    plan.Complete();

    m_Names.assign(7300, "known");
    server.pDataList.resize(7300);
    // Two neighbours get the same entry, yet 7228 is expected in the queue and 7229 is not, which
    // pins down the highest file number that a plan takes. Files 1 and 3 come back because
    // Complete must not have recorded what had no name.
    server.pDataList[7228] = server.pDataList[7229] = {8, 1};
    EXPECT_THAT(NumbersOf(Plan(server)), ElementsAre(1, 3, 7228));
}

struct DownloadTest : test::FlowTest {
    // Has to run before Outcome, which watches the flow through `m_Flow`.
    void Enter() {
        ChangeFlow(FLOW::DOWNLOAD);
        m_Flow = FlowController::I()->GetSceneFlow<FlowDownload>();
    }

    /// Confirms if it is asked to. Gives the error dialog that the flow ends in, or "" when it goes on.
    std::string Outcome() {
        const auto isOver = [&] {
            return m_Flow->CurrentJobno() == Job::DOWNLOAD_ERROR_WAIT || m_Flow->CurrentJobno() >= Job::END;
        };
        // Waits for either, as a run with nothing to fetch can end without asking for
        // confirmation.
        Await([&] { return isOver() || IsShowing("DownloadDialog"); });
        if (!isOver()) Click("DownloadDialog/Download");
        Await(isOver);
        // The names are strung together, so two dialogs open at once give a text that matches no
        // expected one.
        std::string shown;
        for (const char* dialog : {"NetErrorDialog", "StorageErrorDialog", "UnknownErrorDialog"}) {
            if (IsShowing(dialog)) shown += dialog;
        }
        return shown;
    }

    // Starts on the files that earlier runs in the same test left behind, so a second call shows
    // what the app makes of them.
    std::string RunFromLaunch() {
        Launch();
        Enter();
        return Outcome();
    }

    /// The names of the content files that were asked for since the last call.
    std::vector<std::string> TakeFetched() {
        std::vector<std::string> names;
        const std::string folder = kBase + "Android/";
        for (const std::string& path : m_Server.TakeRequests()) {
            if (path.starts_with(folder)) names.push_back(path.substr(folder.size()));
        }
        return names;
    }

    static fs::path Local(std::string_view name) {
        return fs::path(Folders::Current().persistent) / "Assets" / name;
    }
    // Reads the default folder and not the current one, which SmallDownloadTest points at a folder
    // with a longer list.
    static QelBaseFile::FAT_FNAMES ShippedNames() {
        return FromJson<QelBaseFile::FAT_FNAMES>(
            *ReadFile(Folders::Default().readOnly + "/FAT/FAT_FNAMES.json"));
    }

    Ref<FlowDownload> m_Flow;
};

TEST_F(DownloadTest, ShowsSizesRoundedUpAndProgressRoundedDown) {
    EXPECT_EQ(FlowDownload::ConvertToMBStrForSize(0), "0MB");
    EXPECT_EQ(FlowDownload::ConvertToMBStrForSize(1), "1MB");
    EXPECT_EQ(FlowDownload::ConvertToMBStrForSize(1234567LL << 20), "1,234,567MB");
    Enter();
    Step();
    // 1572864 bytes are 1.5 MB, shown as 2MB, and exactly 15 percent of the 10 MB.
    m_Flow->SetProgressText(1572864, 10485760);
    EXPECT_EQ(TextOf("ProgressText"), "2MB/10MB 15.0%");
    // One byte short of the end: the size already rounds up to the full 10MB, but the percentage
    // must not claim 100 yet.
    m_Flow->SetProgressText(10485759, 10485760);
    EXPECT_EQ(TextOf("ProgressText"), "10MB/10MB 99.9%");
}

TEST_F(DownloadTest, AfterOneDownloadItWorksOfflineAndFetchesOnlyAChangedBundle) {
    ASSERT_EQ(RunFromLaunch(), "");
    const std::vector<std::string> names = ShippedNames().FileName;
    // Starts at the second name because entry 0 stands for no file.
    EXPECT_THAT(TakeFetched(), testing::ElementsAreArray(names.begin() + 1, names.end()));

    Launch();
    Platform::ReplaceReachability(false);
    ChangeFlow(FLOW::TITLE_MOBILE);
    MobileSettingMgr::AgreeTerms();
    Click("TapStart");
    Await([] { return FLOW::CARD_BINDER == FlowController::I()->NowFlow(); });
    EXPECT_THAT(m_Server.TakeRequests(), IsEmpty());

    // The server gets a bundle in which one card is a picture of three pixels by five.
    const std::string name = "2d_textures_cmn2d_card_image.engine3d";
    const std::string picture = "2D/Textures/Cmn2D/CARD_IMAGE/OK1_001.png";
    // Reading plain bytes through the stream yields the encrypted ones, as the same operation
    // works in both directions. The bundle's name goes into it, so it has to be the name under
    // which the bundle is served.
    const auto cipher = [&](Bytes bytes) {
        const auto stream = std::make_shared<MemoryStream>(std::move(bytes));
        return QelSeekableAesStream(stream, Settings::Get("CONTENT_PASSWORD"), name).ReadToEnd();
    };
    const Bytes bundle = cipher(Bundle::Pack({Bundle::Compress({picture, Bitmap(3, 5).ToPng()})}));
    // Starts from the list that the first run recorded and alters a single entry, so that any
    // other file requested below is one too many.
    auto list = FromJson<RevisionList>(*ReadFile(Local("FAT_FILEINFO.json")));
    list.pDataList.at(std::ranges::find(names, name) - names.begin()) = {std::ssize(bundle), 2};
    m_Server.Serve(kRevisions, ToJson(list));
    m_Server.Serve(kBase + "Android/" + name, bundle);

    ASSERT_EQ(RunFromLaunch(), "");
    EXPECT_THAT(TakeFetched(), ElementsAre(name));
    // The size of three by five shows that the sprite comes from the new bundle and not from the
    // copy fetched before.
    const auto handle = QelPackageLoader::I()->LoadSpriteAsync(ASSET_PATH(picture, false));
    WaitFor(*handle);
    EXPECT_EQ(handle->GetSubstance()->Size(), Vector2(3, 5));
    handle->Dispose();

    // The new revision is on record by now, so a third run has nothing to ask for.
    ASSERT_EQ(RunFromLaunch(), "");
    EXPECT_THAT(TakeFetched(), IsEmpty());
}

/// The server offers only two small files, numbered after the real bundles, whose built-in copies serve.
struct SmallDownloadTest : DownloadTest {
    static constexpr const char* kNames[] = {"first", "sub folder/second?"};
    // How the names above must appear in a request: the space and the question mark are escaped,
    // while the slash goes on separating folders. On disk the names stay as they are.
    static constexpr const char* kAddresses[] = {"Android/first", "Android/sub%20folder/second%3F"};

    SmallDownloadTest() {
        for (const auto& entry : fs::directory_iterator(Folders::Current().readOnly)) {
            if (entry.path().filename() != "FAT")
                fs::create_symlink(entry, m_Shipped.Path() / entry.path().filename());
        }
        QelBaseFile::FAT_FNAMES names = ShippedNames();
        names.FileName.insert(names.FileName.end(), std::begin(kNames), std::end(kNames));
        WriteFile(m_Shipped / "FAT/FAT_FNAMES.json", ToJson(names));
        Folders::Current().readOnly = m_Shipped.Path();
    }

    void SetUp() override { Publish(1); }

    // The digit of the revision repeated 2000 times, so that a file's content tells which revision
    // it is. This holds for revisions 0 to 9.
    static Bytes Body(int revision) { return Bytes(2000, static_cast<char>('0' + revision)); }
    static std::string ListOf(int revision, int64_t size = 2000, const char* version = "04.03.00") {
        RevisionList list{version, {}};
        // The first resize gives the shipped bundles empty entries, whose size of 0 keeps them out
        // of the queue; the second adds the two small files at the end, where their names are.
        list.pDataList.resize(ShippedNames().FileName.size());
        list.pDataList.resize(list.pDataList.size() + std::size(kNames),
                              {size, static_cast<uint32_t>(revision)});
        return ToJson(list);
    }

    void Publish(int revision) {
        // Sets the address again because a test may have pointed the app elsewhere, and then
        // replaces any bad answers, so one call brings the server back in order.
        UseServer(m_Server.Address());
        m_Server.Serve(kRevisions, ListOf(revision));
        m_Server.Serve(kForced, "{}");
        for (const char* address : kAddresses) m_Server.Serve(kBase + address, Body(revision));
    }

    void ExpectComplete(int revision) {
        for (const char* name : kNames) EXPECT_TRUE(ReadFile(Local(name)) == Body(revision)) << name;
        EXPECT_EQ(ReadFile(Local("FAT_FILEINFO.json")), ListOf(revision) + "\n");
        EXPECT_TRUE(MobileSettingMgr::IsDLSuccess());
    }

    test::TemporaryFolder m_Shipped;
};

TEST_F(SmallDownloadTest, ABadListGivesADialogUnlessADownloadIsOnRecord) {
    Settings::Set("STALL_SECONDS", "1");
    const auto whole = test::ScriptedServer::Whole;
    // An empty path means that the server cannot be reached, and an empty answer that it accepts
    // the request and stays silent. In "sum wraps" two files of INT64_MAX bytes overflow the
    // total, which makes the list itself bad; in "too large" the total of 2^61 is a valid number
    // that no disk here can hold, hence the other dialog.
    const struct {
        const char* what;
        std::string path, answer;
        std::string dialog = "NetErrorDialog";
    } cases[] = {
        {"down", "", ""},
        {"stalled", kRevisions, ""},
        {"missing", kForced, "HTTP/1.1 404 Not Found\r\n\r\n{}"},
        {"no JSON", kForced, whole("<html>")},
        {"no entries", kRevisions, whole(R"({"AppVer": "04.03.00"})")},
        {"wrong type", kRevisions, whole(R"({"AppVer": "04.03.00", "pDataList": [{"FileSize": "9"}]})")},
        {"other version", kRevisions, whole(ListOf(2, 2000, "04.04.00"))},
        {"sum wraps", kRevisions, whole(ListOf(2, INT64_MAX))},
        {"too large", kRevisions, whole(ListOf(2, 1LL << 60)), "StorageErrorDialog"},
    };
    for (const auto& [what, path, answer, dialog] : cases) {
        SCOPED_TRACE(what);
        const auto misbehave = [&] {
            path.empty() ? UseServer("http://127.0.0.1:1") : m_Server.Answer(path, answer);
        };
        // Both the files and the success flag have to go, or the download of the previous case
        // would still be on record and no dialog would appear.
        fs::remove_all(m_DataFolder / "Assets");
        MobileSettingMgr::DeleteDLSuccessFile();
        misbehave();
        ASSERT_EQ(RunFromLaunch(), dialog);
        EXPECT_FALSE(MobileSettingMgr::IsDLSuccess());

        Publish(1);
        Click(dialog + "/Retry");
        ASSERT_EQ(Outcome(), "");
        // The same bad answer once more, now with a finished download on record: the flow goes on
        // without a dialog and the files stay as they were.
        misbehave();
        EXPECT_EQ(RunFromLaunch(), "");
        ExpectComplete(1);
        Publish(1);
    }
}

TEST_F(SmallDownloadTest, AnEmptyListIsNothingToFetch) {
    m_Server.Serve(kRevisions, R"({"AppVer": "04.03.00", "pDataList": []})");
    ASSERT_EQ(RunFromLaunch(), "");
    Await([] { return FLOW::CARD_BINDER == FlowController::I()->NowFlow(); });
    EXPECT_THAT(TakeFetched(), IsEmpty());
    // No record is written, yet the flag is set and the app moves on to the binder.
    EXPECT_FALSE(fs::exists(Local("FAT_FILEINFO.json")));
    EXPECT_TRUE(MobileSettingMgr::IsDLSuccess());
}

TEST_F(SmallDownloadTest, ABadFileGivesADialogAndLeavesTheGoodOne) {
    Settings::Set("STALL_SECONDS", "1");
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // The body of "missing" has the right length, so that the status alone gives it away. "cut
    // off" announces 2000 bytes and sends 1999, "short" is a complete answer that disagrees with
    // the list, and "too much" announces no length and runs one byte over.
    const std::pair<const char*, std::string> cases[] = {
        {"stalled", ""},
        {"missing", "HTTP/1.1 404 Not Found\r\n\r\n" + Body(0)},
        {"cut off", ok + "Content-Length: 2000\r\n\r\n" + Bytes(1999, 'x')},
        {"short", test::ScriptedServer::Whole(Bytes(1999, 'x'))},
        {"too much", ok + "\r\n" + Bytes(2001, 'x')},
    };
    int revision = 1;
    ASSERT_EQ(RunFromLaunch(), "");
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        // A new revision makes both files due again; the bad answer then replaces the second one
        // alone.
        Publish(++revision);
        m_Server.Answer(kBase + kAddresses[1], answer);
        ASSERT_EQ(RunFromLaunch(), "UnknownErrorDialog");
        // The previous revision must survive a failed fetch, though the flag no longer vouches for
        // the set.
        EXPECT_TRUE(ReadFile(Local(kNames[1])) == Body(revision - 1));
        EXPECT_FALSE(MobileSettingMgr::IsDLSuccess());

        Publish(revision);
        Click("UnknownErrorDialog/Retry");
        ASSERT_EQ(Outcome(), "");
        ExpectComplete(revision);
    }
}

TEST_F(SmallDownloadTest, EachAttemptStartsAfreshAndTheTitleCanBeReached) {
    Launch();
    Platform::ReplaceReachability(false);
    Enter();
    ASSERT_EQ(Outcome(), "NetErrorDialog");
    AwaitButton("NetErrorDialog/Retry");
    test::Shot("download-net-error");

    Platform::ReplaceReachability({});
    // Retry has to read the list again: the connection is back, and now the announced size is the
    // obstacle.
    m_Server.Serve(kRevisions, ListOf(1, 1LL << 60));
    Click("NetErrorDialog/Retry");
    ASSERT_EQ(Outcome(), "StorageErrorDialog");
    AwaitButton("StorageErrorDialog/Retry");
    test::Shot("download-storage-error");

    std::string dialog = "StorageErrorDialog";
    for (const int megabytes : {1, 3}) {
        // Shifting by 19 gives each of the two files half of the total: 1 becomes 524288 bytes,
        // twice that is 1 MB. The bodies served are still 2000 bytes long, so the fetch fails, and
        // the text must show the size of this attempt alone, not a sum with the one before.
        m_Server.Serve(kRevisions, ListOf(1, megabytes << 19));
        Click(dialog + "/Retry");
        dialog = Outcome();
        ASSERT_EQ(dialog, "UnknownErrorDialog");
        EXPECT_THAT(TextOf("DownloadText"), testing::EndsWith(fmt::format("\nSize: {}MB", megabytes)));
    }
    AwaitButton("UnknownErrorDialog/TitleBack");
    test::Shot("download-unknown-error");
    Click("UnknownErrorDialog/TitleBack");
    AwaitButton("TapStart");
}

// The download needs the worker threads, which a fork would lose, so the victim is this test run once more.
TEST_F(SmallDownloadTest, ItFinishesAfterAKillOrAFullDiskAtAnyFileOperation) {
    // Large enough for a checkpoint after the second file.
    constexpr int64_t kSize = 200001;
    // In the victim's process the variable holds the server's address, the data folder, the fault
    // and the number of the operation to strike. It works on the parent's server and files, not on
    // those of its own fixture.
    if (const char* order = std::getenv("DOWNLOAD_VICTIM")) {
        const std::vector<std::string_view> words = Split(order, '|');
        UseServer(std::string(words[0]));
        Folders::Current().persistent = words[1];
        Launch();
        Enter();
        // Armed after launch and entry, so that operations are counted from the download on.
        test::ArmDiskFault(*ParseEnum<test::DiskFault>(words[2]), *ParseNumber<int>(words[3]));
        const std::string dialog = Outcome();
        // Ending well without having been struck means that the number lies beyond the last
        // operation, and exit code 0 tells the parent to stop counting.
        if (!test::HasDiskFaultStruck()) _exit(dialog.empty() ? 0 : 1);
        // A full disk leaves the process alive. It may then finish or show the error dialog, and
        // both are reported with the code of a kill; any other dialog fails the test.
        _exit(dialog.empty() || dialog == "UnknownErrorDialog" ? test::kKilledByDiskFault : 1);
    }

    // The revision is the fill byte, so the files of two successive revisions can be told apart.
    const auto publish = [&](int revision) {
        m_Server.Serve(kRevisions, ListOf(revision, kSize));
        for (const char* address : kAddresses) m_Server.Serve(kBase + address, Bytes(kSize, revision));
    };
    // A victim leaves through _exit or a kill and does not clean up after itself. TMPDIR points
    // its temporary files here, where they go away with the parent's folder.
    const test::TemporaryFolder victimsFiles;
    const auto runVictim = [&](test::DiskFault fault, int operation) {
        // The link is resolved in this process, because in the shell that runs the command it
        // would name the shell.
        const std::string command = fmt::format(
            "TMPDIR='{}' DOWNLOAD_VICTIM='{}|{}|{}|{}' '{}' --gtest_filter='*.{}' --gtest_brief=1",
            victimsFiles.Path().string(), m_Server.Address(), m_DataFolder.Path().string(), EnumName(fault),
            operation, fs::read_symlink("/proc/self/exe").string(),
            testing::UnitTest::GetInstance()->current_test_info()->name());
        return WEXITSTATUS(std::system(command.c_str()));
    };

    int revision = 1;
    publish(revision);
    ASSERT_EQ(RunFromLaunch(), "");
    // Some of each kind of progress, so that a reinstalled database cannot pass for the collection.
    CardListDBMgr& db = *CardListDBMgr::I();
    db.SetUpDB();
    const ST_SCAN_HISTORY history[] = {{.charNo = CHAR_NO::ALTAIR, .isFavorite = true}};
    ASSERT_TRUE(db.UpdateScanCard("OR1002", std::array{CHAR_NO::ALTAIR}) &&
                db.UpdateReleaseStamp("S002AQL00") && db.UpdateScanHistory(history));
    const std::optional<Bytes> collection = ReadFile(m_DataFolder / "ScanCardList.db");
    ASSERT_TRUE(collection);

    for (const test::DiskFault fault : {test::DiskFault::Kill, test::DiskFault::Full}) {
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(fmt::format("{} at operation {}", EnumName(fault), operation));
            // Each round offers a new revision, so both files are due and the victim has work to
            // break off. The round before ended with a complete set, which is why `before` is
            // exactly one revision back.
            publish(++revision);
            const int exitCode = runVictim(fault, operation);
            // Operation 0 must be struck. If the very first victim came through, the fault would
            // not be working, and the assertion below fails instead of the loop ending with
            // nothing tested.
            if (exitCode == 0 && operation > 0) break;
            ASSERT_EQ(exitCode, test::kKilledByDiskFault);

            // Every file is whole, and the flag vouches only for a set that belongs together.
            const Bytes before(kSize, revision - 1), after(kSize, revision);
            for (const char* name : kNames)
                ASSERT_TRUE(ReadFile(Local(name)) == before || ReadFile(Local(name)) == after);
            if (MobileSettingMgr::IsDLSuccess()) {
                EXPECT_TRUE(ReadFile(Local(kNames[0])) == ReadFile(Local(kNames[1])));
            }

            // The recovery: an undisturbed run on whatever the victim left in the shared data
            // folder must complete the set.
            ASSERT_EQ(RunFromLaunch(), "");
            for (const char* name : kNames) EXPECT_TRUE(ReadFile(Local(name)) == after);
            EXPECT_TRUE(MobileSettingMgr::IsDLSuccess());
            // Compared byte by byte with the copy taken before the first victim, as a download has
            // no business changing the player's collection.
            EXPECT_TRUE(ReadFile(m_DataFolder / "ScanCardList.db") == collection);
        }
    }
}

}  // namespace
