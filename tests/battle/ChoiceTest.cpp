// The hero choice in its real scene, played by touch and with printed cards.

#include <sstream>

#include "BattleTest.h"
#include "app/FadeMgr.h"
#include "battle/choice/FlowBattleCardScan.h"
#include "battle/choice/LegendTolvanScanSetScript.h"
#include "battle/choice/NewTolvanScanSetScript.h"
#include "battle/choice/TolvanHistoryScript.h"
#include "battle/flow/BattleStaging.h"
#include "core/flow/FlowController.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/device/CameraDeck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scrollbar.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "support/Touches.h"
#include "util/scene/SceneNodeExtensions.h"

namespace {

using namespace engine;
using enum CHAR_NO;
using testing::ElementsAre;

constexpr const char* kNoCard = "OR0000";

// A history is written as its heroes, with "+" after a transformed one and "*" after a favourite.

std::string Describe(CHAR_NO hero, bool isHensin, bool isFavorite = false) {
    // The star comes last because SaveHistory looks for it at the end of a word.
    return fmt::format("{}{}{}", EnumName(hero), isHensin ? "+" : "", isFavorite ? "*" : "");
}

std::string SavedHistory() {
    std::string text;
    for (const ST_SCAN_HISTORY& entry : ScanHistory::Load()) {
        // Unused places of the stored list have no hero and are left out of the text.
        if (entry.charNo == NONE) continue;
        text += (text.empty() ? "" : " ") + Describe(entry.charNo, entry.isHensinAct, entry.isFavorite);
    }
    return text;
}

void SaveHistory(const std::string& text) {
    ScanHistory::List list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // "MIRA+*" gives the name MIRA with both flags set. In a word without marks the search
        // finds nothing, and substr takes the whole word.
        const std::string name = word.substr(0, word.find_first_of("+*"));
        list.push_back({0, CardListDBMgr::GetCharNoFromString(name), name, word.find('+') != word.npos,
                        word.ends_with('*')});
    }
    // Brings the list to its stored size, filling up with empty entries or cutting off what is too
    // much.
    list.resize(CardListDBMgr::SAVE_HISTORY_NUM);
    ScanHistory::Save(list);
}

using HeroData = test::BattleTest;

// A transformed hero and the plain one are separate entries. A repeated choice moves its entry up
// instead of adding a second, unless it is a favourite, which keeps its place. Once the list is
// full the last entry drops out, and a list full of favourites takes nothing new.
TEST_F(HeroData, AChoiceEntersTheHistoryRightAfterTheFavourites) {
    // Eight entries, so that two more fill the list and the new one pushes SIRIUS out.
    const std::string eight = "VEGA VEGA+ MIRA MIRA+ RIGEL RIGEL+ DENEB DENEB+";
    const std::string favourites = "VEGA* VEGA+* MIRA* MIRA+* RIGEL* RIGEL+* DENEB* DENEB+* SPICA* SPICA+*";
    const struct {
        std::string before, after;
    } cases[] = {
        {"", "ALTAIR+"},
        {"VEGA MIRA* RIGEL*", "MIRA* RIGEL* ALTAIR+ VEGA"},
        {"MIRA* VEGA ALTAIR+ RIGEL", "MIRA* ALTAIR+ VEGA RIGEL"},
        {"ALTAIR", "ALTAIR+ ALTAIR"},
        {"MIRA* ALTAIR+* VEGA", "MIRA* ALTAIR+* VEGA"},
        {"ALTAIR*", "ALTAIR* ALTAIR+"},
        {eight + " SPICA SIRIUS", "ALTAIR+ " + eight + " SPICA"},
        {"SPICA ALTAIR+ " + eight, "ALTAIR+ SPICA " + eight},
        {favourites, favourites},
    };
    for (const auto& [before, after] : cases) {
        SaveHistory(before);
        ScanHistory::List list = ScanHistory::Load();
        // Sorting comes first, because it brings the favourites to the front and the new entry
        // goes right behind them.
        ScanHistory::Sort(list);
        ScanHistory::Record(list, ALTAIR, true);
        ScanHistory::Save(list);
        EXPECT_EQ(SavedHistory(), after) << before;
    }
}

TEST_F(HeroData, ListsHoldAllNewHeroesButOnlyUnlockedLegends) {
    // Unlocked in the opposite order to the one expected below, which shows that the list does not
    // follow the order of unlocking.
    CardListDBMgr::I()->UpdateReleaseChara(SPICA);
    CardListDBMgr::I()->UpdateReleaseChara(RIGEL);
    const auto describe = [](const std::vector<ST_TOLVAN_INFO>& list) {
        std::vector<std::string> rows;
        for (const ST_TOLVAN_INFO& hero : list) {
            // Hero, then creature and toy code of the first and second card, then the marks:
            // "POLARIS N09/T09 NONE/NONE single locked" needs one card and is not unlocked.
            rows.push_back(fmt::format("{} {}/{} {}/{}{}{}", hero.charNoStr, hero.nadrelNo1Str,
                                       hero.toyCode1Str, hero.nadrelNo2Str, hero.toyCode2Str,
                                       hero.isSingleScan ? " single" : "", hero.isUnLocked ? "" : " locked"));
        }
        return rows;
    };
    const HeroLists lists = HeroLists::FromDatabase();
    EXPECT_THAT(describe(lists.legends), ElementsAre("RIGEL N08/T08 NONE/NONE", "SPICA N15/T15 NONE/NONE"));
    EXPECT_THAT(
        describe(lists.newHeroes),
        ElementsAre("VEGA N01/T01 N10/T10", "ALTAIR N02/T02 N07/T07 locked", "MIRA N05/T05 N04/T04 locked",
                    "DENEB N03/T03 N15/T15 locked", "ANTARES N11/T11 N16/T16 locked",
                    "CAPELLA N13/T13 N14/T14 locked", "POLARIS N09/T09 NONE/NONE single locked"));
}

// Drives the choice from outside: Open brings up the scene, Tap and Show act as the player's
// finger and cards, Reach waits for a step of the two-card scan, and ExpectEndWith checks how the
// choice ended. Open has to come first, since it sets m_Flow. A failed ASSERT inside a helper
// leaves that helper alone; the test itself goes on.
class HeroChoice : public test::BattleTest {
protected:
    /// The choice needs only the sequencer and the stage of a battle.
    void Open(std::initializer_list<CHAR_NO> unlocked = {}) {
        // Has to happen before the flow is added, as the unlocks decide what the lists offer.
        for (const CHAR_NO hero : unlocked) CardListDBMgr::I()->UpdateReleaseChara(hero);
        Sound().LoadSoundGroup(0);
        // Clears the camera, so that no card is in view when the choice starts.
        Show({});
        TimelineMgr::CreateSceneNode(nullptr);
        TimelineMgr::I()->Set();
        TimelineMgr::I()->Load();
        Battle().Stage().SetStageId(Stage::ID::PLOX_STG00);
        Battle().Stage().Load();
        ASSERT_TRUE(
            StepUntil([] { return Battle().Stage().IsLoadEnd() && BattleStaging::Sequencer().IsLoaded(); }));
        AddAdditiveFlow(ADDITIVE_FLOW::SCENE_BATTLE_CARD_SCAN);
        m_Flow = Find<FlowBattleCardScan>();
        ASSERT_TRUE(
            StepUntil([&] { return m_Flow->CurrentJobno() == FlowBattleCardScanJob::SCAN_SELECT_WAIT; }));
        StepSeconds(0.2f);
    }

    /// By names, each somewhere below the one before.
    static Ref<SceneNode> At(const std::string& path) {
        // "NewList/VEGA/Button" finds NewList in the scene, VEGA at any depth below it and Button
        // below that, so levels between may be left out. Below the first name inactive nodes are
        // found too, which the checks of AllLocked rely on. A missing name throws.
        std::istringstream names(path);
        Ref<SceneNode> node;
        for (std::string name; std::getline(names, name, '/');) {
            node = node ? SceneNodeExtensions::FindNode(node, name) : SceneManager::Get().FindNode(name);
            if (!node) throw std::runtime_error("there is no " + path);
        }
        return node;
    }
    static bool IsIn(const std::string& path, std::string_view state) {
        return At(path)->GetComponent<Animator>()->CurrentState().IsName(state);
    }
    static bool IsMarked(const std::string& path) {
        // A star is shown through its opacity; one that is still fading does not count as marked.
        return At(path)->GetComponent<CanvasGroup>()->Alpha() == 1.0f;
    }
    // Judged by the sound effect that accompanies the search for cards.
    static bool IsSearching() { return Sound().IsPlayingSE(SoundNo::PLOX_SE_0004); }

    // Leaves half a second for the reaction. A test that has to act within the same frame calls
    // test::Tap itself.
    void Tap(const std::string& path) {
        test::Tap(*At(path));
        StepSeconds(0.5f);
    }

    /// An empty code leaves its half bare.
    void Show(const std::vector<std::string>& codes) {
        // The first code is the left card and the second the right one; {"", "OR1001"} shows a
        // card on the right alone, and an empty list takes the cards away. The steps give the
        // scanner frames to read.
        std::vector<std::filesystem::path> pictures;
        for (const std::string& code : codes)
            pictures.push_back(code.empty() ? "" : CameraDeck::PictureOf(code));
        CameraDeck::Get().Show(pictures);
        Step(4);
    }

    void StartTwoCardScan(const std::string& hero) {
        Tap("NewList/" + hero + "/Button");
        Tap("TwoCardDialog/Confirm");
        Reach(NewTolvanScanJob::SCAN);
        StepSeconds(1.0f);
    }

    void Reach(NewTolvanScanJob step) {
        // Looks the script up anew on each check, as it may not be there yet when the wait begins.
        ASSERT_TRUE(StepUntil([step] { return Find<NewTolvanScanSetScript>()->Jobno() == step; }))
            << EnumName(step);
    }

    /// Empty while there is none.
    static std::string Hero() {
        const Player* const hero = Battle().GetPlayer(BattleMgr::kHero);
        return hero ? Describe(hero->CharNo, hero->IsHenshin) : "";
    }

    // The choice has to hand over cleanly: the top fade stands closed with no fade still running,
    // and the search sound is off.
    void ExpectEndWith(const std::string& hero) {
        ASSERT_TRUE(StepUntil([&] { return m_Flow->IsFlowEnd(); }));
        EXPECT_EQ(Hero(), hero);
        EXPECT_TRUE(FadeMgr::IsProd(FadeMgr::PRIO::_TOP));
        EXPECT_FALSE(FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL));
        EXPECT_FALSE(IsSearching());
    }

    Ref<FlowBattleCardScan> m_Flow;
};

TEST_F(HeroChoice, ANewPlayerFindsMostOfItLockedButCanBorrowAHero) {
    Open();
    // A tap that throws stands for a button the player cannot use; here there is no history yet.
    EXPECT_ANY_THROW(Tap("HistoryChoice/Button"));
    Tap("LegendChoice/Button");
    EXPECT_TRUE(At("LegendList/AllLocked")->ActiveSelf());
    // Not usable while the legend list is open, though the same button works once the lists are
    // closed.
    EXPECT_ANY_THROW(Tap("RentalChoice/Button"));
    Tap("LegendList/Close");
    Tap("NewChoice/Button");
    EXPECT_FALSE(At("NewList/AllLocked")->ActiveSelf());
    EXPECT_ANY_THROW(Tap("NewList/ALTAIR/Button"));
    Tap("NewList/Close");

    // Fixes the draw for the borrowed hero: 2 yields MIRA, the third of the new heroes when
    // counted from 0.
    Random::Shared().Script({2});
    test::Tap(*At("RentalChoice/Button"));
    // Both calls arrive before another frame has run and must have no effect: the borrowed hero
    // stays, and the battle does not return to the binder.
    m_Flow->OnClick_TolvanSelect(VEGA, true);
    m_Flow->ChangeFlow_BinderBack();
    ExpectEndWith("MIRA");
    EXPECT_FALSE(Battle().IsBinderBack());
    // A borrowed hero is not entered in the history.
    EXPECT_EQ(SavedHistory(), "");
}

TEST_F(HeroChoice, GivingUpLeavesNoHero) {
    Open();
    Tap("GiveUp");
    ExpectEndWith("");
    // This flag tells giving up apart from an ordinary end of the choice.
    EXPECT_TRUE(Battle().IsBinderBack());
}

TEST_F(HeroChoice, ALegendTakesAnyCardOfItsCreature) {
    Open({RIGEL});
    Tap("LegendChoice/Button");
    Tap("LegendList/RIGEL/Button");
    EXPECT_EQ(At("OneCardDialog/First/Label")->GetComponent<Label>()->PlainText(), "Hare");
    Tap("OneCardDialog/Confirm");
    for (const char* wrong : {"OR1001", kNoCard}) {
        Show({wrong});
        EXPECT_TRUE(IsIn("OneCardScan/Guide", "ScanNg_00")) << wrong;
        // The card stays in view all this time, so a scanner that judged it afresh would be back
        // in ScanNg_00 instead of Idle.
        StepSeconds(3.0f);
        EXPECT_TRUE(IsIn("OneCardScan/Guide", "Idle")) << wrong << " was refused again";
        EXPECT_EQ(Hero(), "");
    }
    Show({"OR2008"});
    ExpectEndWith("RIGEL+");
    EXPECT_EQ(SavedHistory(), "RIGEL+");
}

TEST_F(HeroChoice, TheRainbowHeroAtTheEndOfTheListTakesOneCard) {
    Open({POLARIS});
    Tap("NewChoice/Button");
    // Pulls the list 860 to the left to bring its end into view, then waits before the tap so the
    // button has come to rest.
    test::Drag({1200, 200}, {340, 200});
    StepSeconds(1.0f);
    EXPECT_LE(At("NewList/Scrollbar")->GetComponent<Scrollbar>()->Size(), 0.03f);
    Tap("NewList/POLARIS/Button");
    // Where the other dialogs name a creature, this one shows the rainbow card.
    EXPECT_TRUE(At("OneCardDialog/RainbowCard")->ActiveSelf());
    EXPECT_FALSE(At("OneCardDialog/First")->ActiveSelf());
    Tap("OneCardDialog/Confirm");
    Show({"OR3023"});
    ExpectEndWith("POLARIS+");
}

TEST_F(HeroChoice, TwoCardsGoIntoTheBeltWhichWaitsForBothSwipes) {
    Open();
    Tap("NewChoice/Button");
    StartTwoCardScan("VEGA");
    // Another creature, no card, and the right creatures in themes that may not fight.
    for (const char* wrong : {"OR1002", kNoCard, "OR3001", "OR3010"}) {
        // The right half stays bare, so the refusal can come from the left card alone.
        Show({wrong, ""});
        EXPECT_TRUE(IsIn("TwoCardScan/CardL", "Ng")) << wrong;
        StepSeconds(2.5f);
        EXPECT_TRUE(IsIn("TwoCardScan/CardL", "Idle")) << wrong << " was refused again";
    }
    // Either side takes either creature, but the second card has to bring the one still needed.
    // OR2010 is taken on the left, so OR1010 is refused on the right while OR1001 completes the
    // pair.
    Show({"OR2010", "OR1010"});
    EXPECT_TRUE(IsIn("TwoCardScan/CardL", "Success"));
    EXPECT_TRUE(IsIn("TwoCardScan/CardR", "Ng"));
    Show({"OR2010", "OR1001"});
    Reach(NewTolvanScanJob::PLAY_WAIT);

    // The left swipe lapses during the six seconds, so the right one that follows is not enough.
    // Repeating the left at once completes the two.
    test::Drag({500, 200}, {200, 200});
    StepSeconds(6.0f);
    test::Drag({780, 200}, {1080, 200});
    EXPECT_EQ(Find<NewTolvanScanSetScript>()->Jobno(), NewTolvanScanJob::PLAY_WAIT);
    test::Drag({500, 200}, {200, 200});
    ExpectEndWith("VEGA+");
}

TEST_F(HeroChoice, AStrayCardCannotSpoilASideThatHasItsCard) {
    Open({ANTARES});
    Tap("NewChoice/Button");
    // Scrolls part of the way, to where ANTARES can be tapped.
    test::Drag({1200, 200}, {900, 200}, 6, 6);
    StartTwoCardScan("ANTARES");
    // The left side is settled here. The unusable card shown there next, alone and then beside the
    // right card, must not undo it.
    Show({"OR1011", ""});
    Show({kNoCard, ""});
    Show({kNoCard, "OR1016"});
    EXPECT_TRUE(IsIn("TwoCardScan/CardL", "Success"));
    // This type has no belt.
    Show({"OR1011", "OR1016"});
    // The transformed hero is there within the four steps of Show, without a swipe.
    EXPECT_EQ(Hero(), "ANTARES+");
}

TEST_F(HeroChoice, AScanCanBeLeftAndStartsAfreshOrSkipped) {
    Open();
    Tap("NewChoice/Button");
    StartTwoCardScan("VEGA");
    // The stage is hidden during the scan and has to come back on leaving it.
    EXPECT_FALSE(Battle().Stage().StageObj()->ActiveSelf());
    Show({"OR1001", ""});
    Tap("TwoCardScan/Back");
    EXPECT_TRUE(Battle().Stage().StageObj()->ActiveSelf());
    EXPECT_FALSE(IsSearching());

    // Put in view before the scan restarts. The right side succeeds with this card, while the left
    // has lost the success from before.
    Show({"", "OR1001"});
    StartTwoCardScan("VEGA");
    EXPECT_FALSE(IsIn("TwoCardScan/CardL", "Success"));
    EXPECT_TRUE(IsIn("TwoCardScan/CardR", "Success"));
    EXPECT_TRUE(IsSearching());
    // Skipping gives the hero without the transformation, and the history records it that way.
    Tap("TwoCardScan/Skip");
    ExpectEndWith("VEGA");
    EXPECT_EQ(SavedHistory(), "VEGA");
}

TEST_F(HeroChoice, FavouritesAreSavedOnClosingAndMoveUpWithTheNextChoice) {
    SaveHistory("VEGA MIRA+ RIGEL+ SPICA*");
    Open();
    // Opening the choice already stores the sorted list, with the favourite moved to the front.
    EXPECT_EQ(SavedHistory(), "SPICA* VEGA MIRA+ RIGEL+");
    // Empty places get no entry. Entries count from 0, so 3 is RIGEL+ and 2 is MIRA+.
    EXPECT_EQ(At("HistoryList/Content")->ChildCount(), 4);
    Tap("HistoryChoice/Button");
    Tap("HistoryList/Entry 3/Button");
    Tap("HistoryDialog/Favourite");
    Tap("HistoryDialog/Cancel");
    EXPECT_TRUE(IsMarked("HistoryList/Entry 3/Star"));
    Tap("HistoryList/Close");
    // The new favourite keeps its place for now; only its star is stored.
    EXPECT_EQ(SavedHistory(), "SPICA* VEGA MIRA+ RIGEL+*");

    Tap("HistoryChoice/Button");
    Tap("HistoryList/Entry 3/Button");
    EXPECT_TRUE(IsMarked("HistoryDialog/Star"));
    Tap("HistoryDialog/Cancel");
    Tap("HistoryList/Entry 2/Button");
    EXPECT_FALSE(IsMarked("HistoryDialog/Star"));
    Tap("HistoryDialog/Confirm");
    ExpectEndWith("MIRA+");
    // The sort moves RIGEL+* up behind SPICA*, then the chosen MIRA+ goes in after the favourites
    // and VEGA ends up last.
    EXPECT_EQ(SavedHistory(), "SPICA* RIGEL+* MIRA+ VEGA");
}

TEST_F(HeroChoice, AnEntryThatCannotBeClickedKeepsItsFlagInTheHistory) {
    SaveHistory("VEGA MIRA+");
    Open();
    Tap("HistoryChoice/Button");
    // Entry 1 is MIRA+. Without its button the star can still be switched on, but closing the list
    // must leave the stored flag as it was.
    At("HistoryList/Entry 1/Button")->GetComponent<Button>()->Destroy();
    Step(1);
    Find<TolvanHistoryScript>()->SetFavoriteIcon(1, true);
    EXPECT_TRUE(IsMarked("HistoryList/Entry 1/Star"));
    Tap("HistoryList/Close");
    EXPECT_EQ(SavedHistory(), "VEGA MIRA+");
}

}  // namespace
