/*
 * Shows cards, characters, creatures, stamps and series on one display and checks which picture
 * and text ends up on each child. The fixture sets up the card database, then spawns a display
 * whose lists name its children, so a single call can fill several of them. Pictures load over
 * several frames: a test may look at the placeholders first, then waits and compares sprite names.
 * An image that still has its first sprite was never asked to change, while a placeholder means a
 * request is pending or has failed.
 */
#include "ui2d/display/Cmn2DScript.h"

#include "cards/database/CardListDBMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "generated/CHAR_NO.h"
#include "support/Touches.h"
#include "ui2d/ScreenTest.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

// The lists connect each kind of picture or text with children by name. The empty entries (~) are
// deliberate: a gap in a list must be passed over without upsetting its neighbours. The images
// share one definition through a YAML anchor, so they begin with the same sprite.
constexpr std::string_view kDisplay = R"(
rect: {anchor: stretch}
CanvasGroup: {}
Animator: {controller: Animators/Fade.animator}
Cmn2DScript:
  m_DefaultCard: UI/ui_card_placeholder.png
  m_CardImageList: [~, Card]
  m_CardDetailFImageList: [Front]
  m_CardDetailBImageList: [Back]
  m_CardBlankImageList: [Blank]
  m_CardTextList: [CardName, ~]
  m_CharaRndImageList: [Round]
  m_CharaBustImageList: [Bust]
  m_CharaTextList: [CharaName]
  m_CharaMaterialNadrel1ImageList: [Left]
  m_CharaMaterialNadrel2ImageList: [Right]
  m_Nadrel1TextList: [LeftName]
  m_NadrelIconImageList: [Nadrel]
  m_NadrelRubyTextList: [NadrelReading]
  m_StampFullImageList: [Stamp]
  m_StampTextList: [StampName]
  m_SeriesIconImageList: [Series]
  m_NadrelScanText: Hint
  m_RainbowCardImageList: [Rainbow]
children:
  - {name: Card, <<: &image {rect: {}, Image: {sprite: UI/ui_white.png}}}
  - {name: Front, <<: *image}
  - {name: Back, <<: *image}
  - {name: Blank, <<: *image}
  - {name: Round, <<: *image}
  - {name: Bust, <<: *image}
  - {name: Left, <<: *image}
  - {name: Right, <<: *image}
  - {name: Nadrel, <<: *image}
  - {name: Stamp, <<: *image}
  - {name: Series, <<: *image}
  - {name: Rainbow, <<: *image}
  - {name: Hint}
  - {name: CardName, instance: Common/Label}
  - {name: CharaName, instance: Common/RubyLabel, RubyLabel: {text: Label}}
  - {name: LeftName, instance: Common/Label}
  - {name: NadrelReading, instance: Common/Label}
  - {name: StampName, instance: Common/Label}
  - {name: Skip, instance: Common/Button, Button: {onClick: [{target: .., call: Cmn2DScript.OnClick_PlaySE_SkipButton}]}}
)";

// The sprite that the images start with. Finding it later proves that nothing was requested for
// that image.
constexpr const char* kUnchanged = "ui_white";

class Cmn2DScriptTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Comes before the display, because the tests read cards and names from these tables.
        CardListDBMgr::I()->SetUpDB();
        m_Display = SpawnWidget<Cmn2DScript>(kDisplay);
    }

    void WaitForPictures() {
        // A failed assertion leaves just this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return m_Display->IsLoadEndTex(); }));
        Step();
    }
    std::string Picture(std::string_view name) {
        return m_Display->GetImageInChildren(name)->GetSprite()->Name();
    }
    std::string TextOf(std::string_view name) { return m_Display->GetRichTextInChildren(name)->GetText(); }
    bool IsActive(std::string_view name) { return m_Display->Node()->Find(name)->ActiveSelf(); }
    // Picture file names contain this id and not the character's number, so the expected names are
    // built from it.
    static std::string IdOf(CHAR_NO hero) {
        return GameArchive::I()->MasterDataMgr().GetCardDataCharNo(hero).TolvanId;
    }

    Ref<Cmn2DScript> m_Display;
};

TEST_F(Cmn2DScriptTest, ShowsACardRowAfterItsPlaceholders) {
    m_Display->ChangeTexture_Barcode(*CardListDBMgr::I()->GetCardListData("OR1001"));
    // No step has run yet, so these placeholders were set within the call itself. Cards and icons
    // use different ones.
    EXPECT_EQ(Picture("Back"), "ui_card_placeholder");
    EXPECT_EQ(Picture("Nadrel"), "ui_placeholder");
    WaitForPictures();
    // One row leads to several files: the list picture OK1_001, the front with _F added, and a
    // back and a blank that belong to the series.
    EXPECT_EQ(Picture("Card"), "OK1_001");
    EXPECT_EQ(Picture("Front"), "OK1_001_F");
    EXPECT_EQ(Picture("Back"), "CARD_BACK_OK1_01");
    EXPECT_EQ(Picture("Blank"), "CARD_BLANK_OK1");
    EXPECT_EQ(Picture("Nadrel"), "NADREL_ICON_N01");
    EXPECT_EQ(Picture("Round"), kUnchanged) << "the card has no character";
    EXPECT_EQ(TextOf("CardName"), "Sunrise Lion");
    EXPECT_EQ(TextOf("NadrelReading"), "ししざ");
}

TEST_F(Cmn2DScriptTest, ACardRecordLeavesOutAMissingBackAndAnInactiveCreature) {
    std::vector<ST_CARD_INFO> cards;
    ASSERT_TRUE(CardListDBMgr::I()->GetCardInfoList(cards));
    ST_CARD_INFO card = cards.front();
    // NONE means that the card has no picture of its back, so no request is made and the image
    // keeps its sprite. The flag in the next line does the same for the creature's icon.
    card.CardReverse = "NONE";
    card.isNotActNadrel = true;
    card.CharNo = static_cast<int>(CHAR_NO::VEGA);
    m_Display->ChangeTexture_Barcode(card);
    WaitForPictures();
    EXPECT_EQ(Picture("Card"), card.CardID);
    EXPECT_EQ(Picture("Back"), kUnchanged);
    EXPECT_EQ(Picture("Nadrel"), kUnchanged);
    EXPECT_EQ(Picture("Round"), "tolvan_icon_02_" + IdOf(CHAR_NO::VEGA) + "_00");
    EXPECT_EQ(Picture("Bust"), "CHARA_BUST_" + IdOf(CHAR_NO::VEGA));
    EXPECT_EQ(TextOf("CharaName"), "Vega <r=おりひめ>織姫</r>");
}

TEST_F(Cmn2DScriptTest, ShowsAHerosCreaturesAStampAndASeries) {
    // T02 leads to a creature and its name. The second toy is unknown, so the right image is left
    // alone and does not even get a placeholder.
    m_Display->ChangeTexture_CharNo(CHAR_NO::VEGA, "T02", "no such toy");
    m_Display->ChangeTexture_Stamp("S001LEO00");
    m_Display->ChangeTexture_Series(2);
    WaitForPictures();
    EXPECT_EQ(Picture("Left"), "NADREL_ICON_N02");
    EXPECT_EQ(TextOf("LeftName"), "Eagle");
    EXPECT_EQ(Picture("Right"), kUnchanged);
    EXPECT_EQ(Picture("Stamp"), "STAMP_FULL_S001LEO00");
    EXPECT_EQ(TextOf("StampName"), "Dawn Oath");
    EXPECT_EQ(Picture("Series"), "OK2");
}

TEST_F(Cmn2DScriptTest, AToyOfNoCreatureStillAsksForItsIconAndRow) {
    // Makes one toy point to the creature NONE and the other to an empty number. Both toys still
    // exist, unlike the unknown toy in the test above.
    SqliteDatabase(CardListDBMgr::DB_PATH)
        .ExecuteNonQuery(
            "UPDATE ToyCodeTbl SET NadrelNo = CASE Value WHEN 'T02' THEN 'NONE' ELSE '' END "
            "WHERE Value IN ('T02', 'T03')");
    m_Display->ChangeTexture_CharNo(CHAR_NO::VEGA, "T02", "T03");
    WaitForPictures();
    // Both icons were requested and failed, so the placeholders stay. The left name still comes
    // from the row for NONE.
    EXPECT_EQ(Picture("Left"), "ui_placeholder");
    EXPECT_EQ(TextOf("LeftName"), "No creature");
    EXPECT_EQ(Picture("Right"), "ui_placeholder");
    EXPECT_EQ(m_Log.Take("NADREL_ICON/NADREL_ICON_NONE.png"), 1);
    // Both replacements are given up, one for each toy, although just one of them logs the path
    // ending in NONE.png.
    EXPECT_EQ(m_Log.Take("差替え中止"), 2);
}

TEST_F(Cmn2DScriptTest, TheRainbowHeroShowsItsDecorationEvenInThePanelsFirstFrame) {
    m_Display->ChangeTexture_CharNo(CHAR_NO::POLARIS, "NONE", "NONE", true);
    m_Display->In();
    // Leaves out the last argument, so the decoration stays as the first call set it. Were it
    // switched here, Rainbow would be hidden already.
    m_Display->ChangeTexture_CharNo(CHAR_NO::VEGA);
    EXPECT_TRUE(IsActive("Rainbow"));
    EXPECT_FALSE(IsActive("Left") || IsActive("Right") || IsActive("Hint"));
    // With the flag set, a hero other than the rainbow one brings back both creatures and the
    // hint.
    m_Display->ChangeTexture_CharNo(CHAR_NO::VEGA, "NONE", "NONE", true);
    EXPECT_FALSE(IsActive("Rainbow"));
    EXPECT_TRUE(IsActive("Left") && IsActive("Right") && IsActive("Hint"));
}

TEST_F(Cmn2DScriptTest, ShowsTheCardOfTheLastHandleItWasGiven) {
    const auto load = [](std::string_view id) {
        return QelPackageLoader::I()->LoadSpriteAsync(
            ASSET_PATH(CardListDBMgr::GetCardImagePath(id, CARD_IMAGE_TYPE::_LIST), false));
    };
    const auto ready = load("OK1_001");
    // One handle must be finished and the other still loading when they are handed over, so that
    // the older one ends last.
    WaitFor(*ready);
    const auto slow = load("OK1_002");
    m_Display->SetCardSpriteInstance(slow);
    EXPECT_EQ(Picture("Card"), "ui_card_placeholder");
    m_Display->SetCardSpriteInstance(ready);
    // The first handle finishes after it was replaced, and its late picture must not cover the
    // newer card.
    WaitFor(*slow);
    Step(2);
    EXPECT_EQ(Picture("Card"), "OK1_001");

    m_Display->Dispose();
    // The display disposes of the handle it holds at the end. The replaced one is left to the
    // caller, so the test has to dispose of it.
    EXPECT_TRUE(ready->DisposedValue() && !slow->DisposedValue());
    slow->Dispose();
}

TEST_F(Cmn2DScriptTest, TheSkipButtonSoundsOnce) {
    m_Display->In();
    // Gives the fade time to end, since a panel that is still coming in takes no taps.
    Step(15);
    for (const bool sounds : {true, false}) {
        test::Tap(*m_Display->Node()->Find("Skip"));
        EXPECT_EQ(m_Overlays->PLOX_SE_0001()->IsPlaying(), sounds);
        // Without the stop, the first sound could still be playing at the second check and hide
        // that the second tap made none.
        m_Overlays->PLOX_SE_0001()->Stop();
    }
}

TEST_F(Cmn2DScriptTest, ATextThatTheFontLacksIsReportedAndStillSet) {
    EXPECT_FALSE(
        RichTextLabel_Extensions::TrySetText(*m_Display->GetRichTextInChildren("CardName"), "a한글"));
    // Each character the font lacks is listed, while the a is not. The text is set all the same,
    // so false is a warning and not a refusal.
    EXPECT_EQ(m_Log.Take("無効な文字 … 한, 글：設定テキスト … a한글"), 1);
    EXPECT_EQ(TextOf("CardName"), "a한글");
}

}  // namespace
