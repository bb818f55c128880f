/*
 * Tests scanning from the camera picture to the screen, then the belt's swipe gesture alone. Show
 * puts cards before a simulated camera, the reader turns frames into one barcode slot per card,
 * and the two scan screens act on those slots, registering cards, announcing heroes or releasing
 * stamps. The tests follow a screen by stepping frames until its job number reaches a given state.
 * Progress is kept in the user database, so within one test the later cases depend on what the
 * earlier ones registered.
 */
#include <zint.h>

#include "cards/Scanning.h"
#include "cards/scan/BeltScanSetScript.h"
#include "cards/scan/CmnCardScanScript.h"
#include "cards/scan/ScanSetScript.h"
#include "engine/base/Settings.h"
#include "engine/device/Platform.h"

namespace {

using namespace engine;
using QelEngineBase::SoundManager;
using testing::ElementsAre;
using testing::HasSubstr;
using SCAN_MODE = CmnCardScanScript::SCAN_MODE;

// The scan tab answers this code with ScanNg_00. OR9001, which isn't in the database either,
// leaves the guide as it was.
constexpr const char* kNoCard = "OR0000";

// Zint picks the image format from the file's extension, and a length of 0 makes it read the text
// up to its terminating zero. The whitespace is the quiet margin that a reader needs to find where
// the bars begin.
void PrintBarcode(int kind, const std::string& text, const std::filesystem::path& file) {
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = kind;
    symbol->scale = 2;
    symbol->whitespace_width = 20;
    // std::string::copy adds no terminating zero, so the last byte of the array is left free for
    // one.
    file.string().copy(symbol->outfile, sizeof symbol->outfile - 1);
    ASSERT_EQ(ZBarcode_Encode_and_Print(symbol.get(), reinterpret_cast<const uint8_t*>(text.c_str()), 0, 0),
              0);
}

using test::Scanning;

class Reader : public Scanning {
protected:
    // Opens the view on the first call and reuses it afterwards, so a test can begin again with
    // another mode or camera. The slots are emptied after the camera starts, and the three frames
    // let a picture arrive before the first Read.
    void Begin(SCAN_MODE mode) {
        if (!m_Reader) m_Reader = Open<CmnCardScanScript>("Scan/CameraView");
        m_Reader->SetScanMode(mode);
        m_Reader->CameraIn();
        m_Reader->ClearScanBarcord(-1);
        Step(3);
    }

    // Makes one attempt on the current frame without stepping, then returns the barcode of each
    // slot. A slot without a card gives NONE; a filled one keeps its card even when the picture no
    // longer shows it.
    std::vector<std::string> Read() {
        m_Reader->BarcodeScanUpdate();
        std::vector<std::string> codes;
        for (const SharedRow& row : m_Reader->ReadDataRow()) codes.push_back(row->Text("Barcode"));
        return codes;
    }

    Ref<CmnCardScanScript> m_Reader;
};

TEST_F(Reader, ACardThatStaysInViewIsReadOnce) {
    Show({"OR1001"});
    Begin(SCAN_MODE::SINGLE);
    EXPECT_THAT(Read(), ElementsAre("OR1001"));
    const SharedRow first = m_Reader->ReadDataRow()[0];
    Show({});
    Read();
    EXPECT_TRUE(m_Reader->IsBarcodeSuccess());
    Show({"OR1001"});
    Read();
    // Compares the row itself, which is stricter than comparing barcodes: the result from the
    // first reading must still be in place.
    EXPECT_EQ(m_Reader->ReadDataRow()[0], first);

    // In single mode this empties the slot, but the reader still remembers the code and ignores
    // the card in view. Setting the mode again makes it forget.
    m_Reader->ClearScanBarcord(-1);
    EXPECT_THAT(Read(), ElementsAre("NONE"));
    m_Reader->SetScanMode(SCAN_MODE::SINGLE);
    EXPECT_THAT(Read(), ElementsAre("OR1001"));
}

TEST_F(Reader, EachHalfHasItsOwnSlotWhateverTheFrameSize) {
    Begin(SCAN_MODE::DOUBLE);
    Show({"", "OR1002"});
    EXPECT_THAT(Read(), ElementsAre("NONE", "OR1002"));
    // One filled slot of two is not a success yet.
    EXPECT_FALSE(m_Reader->IsBarcodeSuccess());

    // A tiny blank frame with an odd width, which can't be split into equal halves. The card read
    // before must stay in its slot.
    Bitmap(33, 21, {255, 255, 255, 255}).SavePng(m_DataFolder / "small.png");
    CameraDeck::Get().Show({m_DataFolder / "small.png"});
    Step(3);
    EXPECT_THAT(Read(), ElementsAre("NONE", "OR1002"));

    Show({"OR1001", "OR1002"});
    EXPECT_THAT(Read(), ElementsAre("OR1001", "OR1002"));
    EXPECT_TRUE(m_Reader->IsBarcodeSuccess());
    // Clearing a single slot doesn't let the same card in again. Clearing all slots does so here,
    // unlike in single mode.
    m_Reader->ClearScanBarcord(1);
    EXPECT_THAT(Read(), ElementsAre("OR1001", "NONE"));
    m_Reader->ClearScanBarcord(-1);
    EXPECT_THAT(Read(), ElementsAre("OR1001", "OR1002"));
}

TEST_F(Reader, TakesOnlyCapitalsAndDigitsInCode128) {
    Begin(SCAN_MODE::SINGLE);
    // Lower case, a space, a line break and another symbology are refused. Z9 shows that length
    // doesn't matter. It comes last because a code once taken could still be remembered during the
    // refusals after it.
    const std::tuple<int, std::string, bool> cases[] = {{BARCODE_CODE128, "or1001", false},
                                                        {BARCODE_CODE128, "OR 1001", false},
                                                        {BARCODE_CODE128, "OR1001\n", false},
                                                        {BARCODE_CODE39, "OR1001", false},
                                                        {BARCODE_CODE128, "Z9", true}};
    int number = 0;
    for (const auto& [kind, text, isTaken] : cases) {
        const std::filesystem::path file = m_DataFolder / fmt::format("{}.png", ++number);
        PrintBarcode(kind, text, file);
        CameraDeck::Get().Show({file});
        Step(3);
        Read();
        // Looks at the code the reader remembers rather than at the rows from Read: Z9 belongs to
        // no card, so its row would say NONE as well.
        EXPECT_EQ(m_Reader->OldBarcodeStrList()[0], isTaken ? text : "NONE");
    }
}

TEST_F(Reader, WaitsForACameraUntilItIsLeftAndNeedsPermission) {
    const std::filesystem::path camera = m_DataFolder / "camera.png";
    // The camera's picture appears only after the view has started and found nothing. A view that
    // is still open must pick it up within a second; one that was left must have stopped trying.
    const auto plugInLate = [&](bool leaveFirst) {
        remove(camera);
        Begin(SCAN_MODE::SINGLE);
        Look("no-camera", 1);
        if (leaveFirst) m_Reader->CameraOut();
        copy(CameraDeck::PictureOf("OR1001"), camera);
        StepSeconds(1);
        return Read()[0];
    };
    Settings::Set("CAMERA", camera.string());
    EXPECT_EQ(plugInLate(true), "NONE");
    EXPECT_EQ(plugInLate(false), "OR1001");
    // The picture turns up as before, so only the permission can cause the NONE.
    Settings::Set(Platform::kCameraPermission, "false");
    EXPECT_EQ(plugInLate(false), "NONE");
    EXPECT_EQ(m_Log.Take("許可されていない"), 1);
}

class ScanTab : public Scanning {
protected:
    using enum ScanSetJob;

    void SetUp() override {
        Scanning::SetUp();
        m_Tab = Open<ScanSetScript>("Binder/ScanSet");
        m_Tab->In2D();
        StepSeconds(0.5f);
    }

    static bool IsUnlocked(CHAR_NO hero) { return Db().GetCharaListData(hero)->Flag("UnLocked"); }

    /// Scans a new card and closes its announcements. Returns the heroes' names.
    std::vector<std::string> Register(const std::string& code) {
        Show({code});
        EXPECT_EQ(m_Tab->Jobno(), SCAN_SUCCESS) << code;
        Look("scan-success", 0.3f);
        Reach(m_Tab, SCAN_SUCCESS_WAIT);
        Look("scan-result-" + code, 1.5f);
        std::vector<std::string> heroes;
        // Each announced hero passes through BATTLE_RELEASE once, and the return to SCAN ends the
        // loop. OR3022 goes round twice, for Deneb and Spica; OR2014 not at all. The loop also
        // ends if neither state is reached in time.
        while (StepUntil([&] { return m_Tab->Jobno() == BATTLE_RELEASE || m_Tab->Jobno() == SCAN; }) &&
               m_Tab->Jobno() != SCAN) {
            Look("scan-herald", 0.8f);
            Reach(m_Tab, BATTLE_RELEASE_TIPS_WAIT);
            Look("scan-hero-" + code, 1.0f);
            heroes.push_back(TextOf("HeroPanel/Details/HeroName"));
            test::Tap(*m_Root->Find("HeroPanel/Details/CloseButton"));
        }
        StepSeconds(0.5f);
        EXPECT_TRUE(Db().GetCardListData(code)->Flag("Scanned")) << code;
        return heroes;
    }

    Ref<ScanSetScript> m_Tab;
};

TEST_F(ScanTab, ACardAnnouncesItsCreaturesHeroAndThenItsOwn) {
    // The order matters, as all cards go into the same collection: OR1007 brings nobody because
    // OR1002 has already released Altair.
    const struct {
        const char* what;
        const char* code;
        std::vector<std::string> heroes;
    } cases[] = {
        {"a replica brings none", "OR2014", {}},
        {"the creature's hero", "OR1002", {"Altair"}},
        {"who is announced only once", "OR1007", {}},
        {"never the home hero", "OR1001", {}},
        {"both", "OR3022", {"Deneb", "Spica"}},
        {"a rainbow card brings only its own", "OR3023", {"Polaris"}},
        {"an inactive creature", "OR1020", {}},
        {"no creature and no back", "OR2024", {}},
    };
    for (const auto& [what, code, heroes] : cases) {
        SCOPED_TRACE(what);
        const std::vector<std::string> announced = Register(code);
        // Stops the test on a wrong count, as the loop below uses the expected size to index the
        // announced names.
        ASSERT_EQ(announced.size(), heroes.size());
        for (size_t i = 0; i < heroes.size(); ++i) EXPECT_THAT(announced[i], HasSubstr(heroes[i]));
    }
    EXPECT_TRUE(IsUnlocked(CHAR_NO::DENEB) && IsUnlocked(CHAR_NO::SPICA));
    EXPECT_FALSE(IsUnlocked(CHAR_NO::CAPELLA));
}

TEST_F(ScanTab, RefusesStrangersAndRegisteredCardsOnceEach) {
    Db().UpdateScanCard("OR1001");
    Show({"OR9001"});  // Valid, but not in the database.
    EXPECT_TRUE(IsIn("ScanGuide", "In"));
    Look("scan-waiting", 0.1f);
    for (const auto& [code, state] : {std::pair{kNoCard, "ScanNg_00"}, {"OR1001", "ScanNg_01"}}) {
        Show({code});
        EXPECT_TRUE(IsIn("ScanGuide", state)) << code;
        Look(state, 0.5f);
        // The card is still in view all this time. The guide must return to Idle instead of
        // refusing it again.
        StepSeconds(2.5f);
        EXPECT_TRUE(IsIn("ScanGuide", "Idle")) << code;
    }
    EXPECT_EQ(Db().GetScanCardCount(), 1);
}

TEST_F(ScanTab, AnInterruptedAnnouncementDoesNotCarryOverToTheNextCard) {
    SqliteDatabase(CardListDBMgr::DB_PATH)
        .ExecuteScript("UPDATE CardList SET CharNo = 6 WHERE Barcode = 'OR1020'");
    Show({"OR1023"});
    m_Tab->Out2D();
    // Takes the card away while the tab is closed, otherwise OR1023 would be in view again on
    // return.
    Show({});
    StepSeconds(0.5f);
    m_Tab->In2D();
    StepSeconds(0.5f);
    // OR1023 brings a hero, whose announcement was cut off. If it were still pending, it would
    // show up after this card.
    EXPECT_THAT(Register("OR1020"), ElementsAre());
}

class BeltScan : public Scanning {
protected:
    using enum BeltScanSetJob;

    // The music has to play before its volume is noted, and the volume before the belt opens,
    // since the belt turns it down. The tests compare against this value to see that it was
    // restored.
    void SetUp() override {
        Scanning::SetUp();
        SoundManager::I()->PlayBGM(SoundNo::PLOX_BGM_0002);
        StepSeconds(0.2f);
        m_Volume = SoundManager::I()->GetVolumeBGM();
        m_Belt = Open<BeltScanSetScript>("Binder/BeltScanSet");
        m_Belt->In2D();
        Look("belt-start", 1.0f);
        Reach(m_Belt, SCAN);
        StepSeconds(1);
    }

    // Lists the released stamps, each followed by a space, so that a test can append the next
    // stamp to the string it expects.
    static std::string Released() {
        std::string values;
        for (const ST_STAMP_INFO& stamp : Db().GetStampList(true)) values += stamp.Value + " ";
        return values;
    }

    Ref<BeltScanSetScript> m_Belt;
    float m_Volume = 0;
};

TEST_F(BeltScan, APairReleasesItsStampAndTheSwipePlaysItsColours) {
    // The pairs share one collection. The second is the first with its sides swapped: it finds its
    // stamp already released and ends in another state. OR1011 with OR1016 has two stamps, and
    // each showing releases the next.
    const struct {
        std::vector<std::string> pair;
        std::string released;
        const char* finish;
        BeltScanSetJob last;
    } cases[] = {
        {{"OR1007", "OR1002"}, "S002AQL00 ", "Swivlon", BELT_SUCCESS_2D_OUT_WAIT},
        {{"OR1002", "OR1007"}, "", "Swivlon", BELT_SUCCESS_2D_SE_WAIT},
        {{"OR1004", "OR1005"}, "S003CET00 ", "Swivlon_B", BELT_SUCCESS_2D_OUT_WAIT},
        {{"OR1003", "OR1015"}, "S004CYG00 ", "Swivlon_C", BELT_SUCCESS_2D_OUT_WAIT},
        {{"OR1011", "OR1016"}, "S006SCO00 ", nullptr, BELT_SUCCESS_2D_OUT_WAIT},
        {{"OR1011", "OR1016"}, "S006SCO01 ", nullptr, BELT_SUCCESS_2D_OUT_WAIT},
        {{"OR1001", "OR2024"}, "", nullptr, RAINBOW_WAIT},
    };
    std::string released;
    for (const auto& [pair, stamp, finish, last] : cases) {
        SCOPED_TRACE(pair[0] + " and " + pair[1]);
        Show(pair);
        // The expected string grows with each pair: after the third it is "S002AQL00 S003CET00 ".
        EXPECT_EQ(Released(), released += stamp);
        Look("belt-pair", 0.5f);
        Show({});
        Reach(m_Belt, PLAY_WAIT);
        Look("belt-wait-" + pair[0], 0.5f);
        // The music drops to a hundredth while the belt waits for the swipe, and must be back at
        // full volume once scanning resumes.
        EXPECT_FLOAT_EQ(SoundManager::I()->GetVolumeBGM(), m_Volume / 100);

        // The left stroke comes first, then the right one, each 300 pixels outwards. They needn't
        // overlap.
        test::Drag({500, 300}, {200, 300});
        test::Drag({780, 300}, {1080, 300});
        EXPECT_TRUE(!finish || IsIn("Belt", finish));
        EXPECT_FALSE(SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0034) ||
                     SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0035));
        Look("belt-spin", 0.5f);
        Look("belt-finish-" + pair[0], 1.1f);
        Reach(m_Belt, last);
        Look("belt-end-" + pair[0], 0.7f);
        ASSERT_TRUE(StepUntil([&] { return m_Belt->Jobno() != last; }));
        EXPECT_EQ(m_Belt->Jobno(), SCAN_INIT);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(SoundManager::I()->GetVolumeBGM(), m_Volume);
    }
}

TEST_F(BeltScan, ARefusedSideLeavesTheOtherCardInPlace) {
    Show({"OR1002", kNoCard});
    EXPECT_TRUE(IsIn("BeltGuide/CardL", "Success") && IsIn("BeltGuide/CardR", "Ng"));
    Look("belt-refusal", 0.6f);
    // The left half is empty now, but its slot still holds OR1002, which makes the pair complete.
    Show({"", "OR1007"});
    EXPECT_EQ(Released(), "S002AQL00 ");
}

TEST_F(BeltScan, LeavingDuringTheTrialUndoesWhatThePairSetGoing) {
    Look("belt-scan", 0.1f);
    test::Tap(*m_Root->Find("Trial/TrialButton"));
    Reach(m_Belt, PLAY_WAIT);
    EXPECT_EQ(Released(), "S001LEO00 ");
    // Multi-touch is on during the wait so that both sides can be swiped at once. Leaving must
    // switch it off again, together with the sound.
    EXPECT_TRUE(Input::IsMultiTouch() && SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0035));

    m_Belt->Out2D();
    StepSeconds(1);
    EXPECT_FALSE(Input::IsMultiTouch() || SoundManager::I()->IsPlayingSE(SoundNo::PLOX_SE_0035));
    EXPECT_FLOAT_EQ(SoundManager::I()->GetVolumeBGM(), m_Volume);

    m_Belt->In2D();
    StepSeconds(3);
    test::Tap(*m_Root->Find("BeltScanPanel/BackButton"));
    Reach(m_Belt, INIT);
}

using Swipe = test::EngineTest;

TEST_F(Swipe, BothSidesMustTravelOutwardsWithoutAPause) {
    using enum BeltSwipe::RightFinger;
    using Stroke = std::vector<float>;  // A finger's x in each frame; the first move starts the measuring.
    // Measuring starts at the second position: 490 to 390 and 710 to 810 are exactly the 100
    // pixels that Update asks for, while 809 gives 99. In the pause case 490 to 340 would be
    // enough, but standing still at 420 restarts the measuring and leaves 80. At thirty frames a
    // second, the idle strokes of 140 and 155 frames last about 4.7 and 5.2 seconds, either side
    // of the limit of five.
    const Stroke left{500, 490, 390}, right{700, 710, 810};
    const struct {
        const char* what;
        std::vector<Stroke> strokes;
        bool isDone;
        BeltSwipe::RightFinger rightFinger = InRightHalf;
    } cases[] = {
        {"exactly the distance", {left, right}, true},
        {"a pixel short", {left, {700, 710, 809}}, false},
        {"inwards", {{300, 310, 500}, {1000, 990, 800}}, false},
        {"the middle column is left", {{650, 640, 540}, right}, true},
        {"a pause", {{500, 490, 420, 420, 410, 340}, right}, false},
        {"under five seconds between them", {left, Stroke(140, 0), right}, true},
        {"over five", {left, Stroke(155, 0), right}, false},
        {"right in the left half", {left, {100, 110, 120, 300}}, false},
        {"where that is allowed", {left, {100, 110, 120, 300}}, true, Anywhere},
    };
    for (const auto& [what, strokes, isDone, rightFinger] : cases) {
        BeltSwipe swipe(rightFinger);
        bool done = false;
        // Steps first, so that the finger event just fed reaches the input before the swipe looks
        // at it. Each call overwrites done, so a case is judged by its last frame, after the
        // finger has lifted.
        const auto frame = [&] {
            Step();
            done = swipe.Update(100, 5);
        };
        for (const Stroke& stroke : strokes) {
            for (size_t i = 0; i < stroke.size(); ++i) {
                (i == 0 ? InputFeed::FingerDown : InputFeed::FingerMove)(0, {stroke[i], 300});
                frame();
            }
            InputFeed::FingerUp(0);
            frame();
        }
        EXPECT_EQ(done, isDone) << what;
    }
}

TEST_F(Swipe, AFingerKeepsSwipingWhenAnEarlierOneLiftsAndTheListShrinks) {
    BeltSwipe swipe(BeltSwipe::RightFinger::InRightHalf);
    InputFeed::FingerDown(0, {600, 300});
    InputFeed::FingerDown(1, {700, 300});
    bool done = false;
    // Finger 0 goes left by 60 a frame for three frames, 540 to 420 being 120 pixels, and then
    // lifts. Finger 1 has covered only 60 of its distance by then, from 720 to 780, and moves up
    // in the list of touches. The swipe completes only if finger 1 is still followed after that.
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        done = swipe.Update(100, 5);
        if (frame < 4) InputFeed::FingerMove(0, {600 - 60 * frame, 300});
        if (frame == 4) InputFeed::FingerUp(0);
        InputFeed::FingerMove(1, {700 + 20 * frame, 300});
    }
    EXPECT_TRUE(done);
}

}  // namespace
