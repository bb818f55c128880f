/*
 * Drives 2D panels frame by frame through their life: coming in, taking taps, playing animations,
 * loading pictures and going out. The fixture spawns a panel with two plain images and a button,
 * and the tests step the screen by hand, so a check can fall before, during or after a change.
 * Messages the code is expected to log are taken from the log by a part of their text and counted.
 * Picture tests wait for the loads and one more step before looking at the images.
 */
#include "core/time/QelTimer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Touches.h"
#include "ui2d/ScreenTest.h"
#include "ui2d/display/Cmn2DAnim.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/overlays/CmnScreenRotationScript.h"
#include "ui2d/widget/Base2DButton.h"

using namespace engine;
using namespace QelEngineBase;
using testing::ElementsAre;

namespace {

// The panel's own graphic is fully transparent but can still be hit, which makes it a bare touch
// area. Ok has no position of its own and so lies in the middle, between the two images.
constexpr std::string_view kPanel = R"(
name: Panel
rect: {size: [600, 400]}
Cmn2DScript: {}
Base2DButton: {}
CanvasGroup: {}
Graphic: {color: "#00000000"}
Animator: {controller: Animators/Pop.animator}
children:
  - {name: First, rect: {position: [-200, 0]}, Image: {sprite: UI/ui_white.png}}
  - {name: Second, rect: {position: [200, 0]}, Image: {sprite: UI/ui_white.png}}
  - {name: Ok, instance: Common/Button}
)";

ASSET_PATH Series(std::string_view name) {
    return {fmt::format("2D/Textures/Cmn2D/SERIES_ICON/{}.png", name), false};
}

// Records the job timer at each step of a job, which shows both when the timer restarts and when
// stepping stops.
class Counter : public AnimatedCockpit {
public:
    void Count() { ChangeJob({"Count", &Counter::Job_Count}); }
    std::vector<float> timers;

private:
    void Job_Count() { timers.push_back(JobTimer()); }
    // Sets the end mark in its first step, so a second entry from this job would prove that it was
    // stepped again.
    void Job_In() override {
        Job_Count();
        m_IsInEnd = true;
    }
};

class Base2DTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_Panel = SpawnWidget<Cmn2DScript>(kPanel);
        m_First = m_Panel->GetImageInChildren("First");
        m_Second = m_Panel->GetImageInChildren("Second");
    }

    static ASSET_PATH Card() { return {"2D/Textures/Cmn2D/CARD_IMAGE/OK1_001.png", false}; }
    // The loads may end before the pictures are on their images, so one more step follows. The
    // result tells whether the loads ended in time.
    bool WaitForPictures() {
        const bool ended = StepUntil([&] { return m_Panel->IsLoadEndTex(); });
        Step();
        return ended;
    }

    Ref<Cmn2DScript> m_Panel;
    Ref<Image> m_First;
    Ref<Image> m_Second;
};

TEST_F(Base2DTest, ComesInTakesTapsOnlyWhileItLoopsAndGoesOutAgainAndAgain) {
    int clicks = 0;
    m_Panel->GetComponent<Base2DButton>()->AddListener("Ok", [&] { ++clicks; });
    const Vector2 middle(640, 360);

    // A second round shows that going out leaves nothing behind that would hinder the next time
    // in.
    for (int round = 1; round <= 2; ++round) {
        Base2D::Out2D(m_Panel);
        EXPECT_TRUE(Base2D::IsProdEnd2D(m_Panel));
        EXPECT_FALSE(m_Panel->IsInEnd());
        EXPECT_FALSE(EventSystem::HitTest(middle)) << "not even the bare touch area";

        Base2D::In2D(m_Panel);
        // The panel is still coming in. Of the three taps in a round, only the one made while it
        // loops may count, so clicks equals the round.
        test::Tap(middle);
        EXPECT_FALSE(m_Panel->IsInEnd());
        EXPECT_FALSE(m_Panel->IsProdEnd());
        ASSERT_TRUE(StepUntil([&] { return m_Panel->IsInEnd(); }, 10));
        EXPECT_EQ(m_Panel->Node()->LocalScale(), Vector3(1));

        // Calling in a panel that is already in makes the two end checks differ: its own says the
        // production has ended, the static one says it has not.
        Base2D::In2D(m_Panel);
        EXPECT_TRUE(m_Panel->IsProdEnd()) << "a cockpit's own rule";
        EXPECT_FALSE(Base2D::IsProdEnd2D(m_Panel));
        Step();
        test::Tap(middle);

        Base2D::Out2D(m_Panel);
        test::Tap(middle);
        EXPECT_FALSE(m_Panel->IsProd());
        // Going out takes a few frames. The images stay on meanwhile, although taps are already
        // refused.
        EXPECT_TRUE(m_First->Enabled());
        Step(8);
        EXPECT_FALSE(m_First->Enabled());
        EXPECT_EQ(clicks, round);
    }
    // A missing panel answers yes to each question, so code that waits for one does not hang.
    EXPECT_TRUE(Base2D::IsProd2D(nullptr) && Base2D::IsInEnd2D(nullptr) && Base2D::IsProdEnd2D(nullptr));
}

TEST_F(Base2DTest, AJobsTimerStartsAtZeroAndAnEndMarkStopsItsStepping) {
    RegisterTypes<Counter>();
    const auto counter = SpawnWidget<Counter>("{rect: {}, Counter: {}, Animator: {states: {In: {}}}}");
    counter->Count();
    Step(2);
    EXPECT_TRUE(counter->IsProd());
    counter->In();
    Step(3);
    // Two steps of Count give 0 and 1/30. In restarts the timer, and its first step adds 0 and
    // sets the mark, so the other two steps add nothing. The mark alone does not make IsInEnd true
    // here.
    EXPECT_THAT(counter->timers, ElementsAre(0.0f, 1.0f / 30, 0.0f));
    EXPECT_FALSE(counter->IsInEnd());
}

TEST_F(Base2DTest, DrivesItsAnimatorByAliasAndAtTheSpeedOfAll2D) {
    m_Panel->Play("IN");
    EXPECT_EQ(m_Log.Take("アニメ再生が出来ません。key:IN (Cmn2DScript)"), 1);
    m_Panel->SetVisible(true);
    // The key IN is taken by now, so this is refused and IN keeps its state; the check below finds
    // In playing, not Out.
    m_Panel->AddAnimatorState("IN", "Out");
    EXPECT_EQ(m_Log.Take("使用済みキー"), 1);
    EXPECT_FALSE(m_Panel->IsSameAnimatorState("WAVE"));
    EXPECT_EQ(m_Log.Take("登録されていないキー"), 1);

    // At speed 0 the step does not move the animation. A start at 2.25 then reads back as 0.25,
    // because whole loops are dropped.
    m_Panel->SetAnimeSpeed(0);
    m_Panel->Play("IN", 0, 2.25f);
    Step();
    EXPECT_TRUE(m_Panel->GetComponent<Animator>()->CurrentState().IsName("In"));
    EXPECT_FLOAT_EQ(m_Panel->GetNormalizedTime(0, false), 0.25f);

    m_Panel->SetAnimeSpeed(25);
    QelTimer::Set2DSpeed(0.5f);
    Step();
    // Uncapped, this would be 25 * 0.5 = 12.5. The result of 5 shows a limit, as 10 * 0.5 would
    // give.
    EXPECT_EQ(m_Panel->GetComponent<Animator>()->Speed(), 5.0f);
}

TEST_F(Base2DTest, AnEventAddedToThePlayingClipIsCalledUntilItIsDeleted) {
    m_Panel->In();
    Step();
    m_Panel->AddEventAnimationClip("Out", 0.5f, 0);
    // The event is placed by a share of the clip but stored in seconds: half of a clip of 0.25 s
    // is 0.125 s.
    EXPECT_FLOAT_EQ(m_Panel->GetAnimationEvent("In", "Out")->time, 0.125f);
    m_Panel->DelEventAnimationClip();
    EXPECT_FALSE(m_Panel->GetAnimationEvent("In", "Out"));
    EXPECT_EQ(m_Log.Take("AnimationEvent Not Found"), 1);
    m_Panel->AddEventAnimationClip("Out", 0.5f, 0);
    // At 1/30 s a step, five steps last about 0.17 s and pass the event at 0.125 s, which calls
    // Out.
    Step(5);
    EXPECT_FALSE(m_Panel->IsProd());
}

TEST_F(Base2DTest, WithoutAnAnimatorItStillComesIn) {
    // The script is found through its base type. Without an animator the trigger and the event
    // have no effect and the layer index is -1, but coming in must still end, or whoever waits for
    // it would be stuck.
    const auto bare = SpawnWidget<Base2D>("{rect: {}, Cmn2DScript: {}}");
    bare->SetTrigger("Hit");
    bare->AddEventAnimationClip("Out", 0.5f, 0);
    EXPECT_EQ(bare->GetLayerIndex("Base Layer"), -1);
    bare->In();
    Step(2);
    EXPECT_TRUE(bare->IsInEnd());
    EXPECT_EQ(m_Log.Take("アニメ再生が出来ません"), 1);
}

TEST_F(Base2DTest, PicturesWaitForEachOtherAndOneThatFailsLeavesItsImageAlone) {
    m_Panel->AsyncLoadChangeTex("First", Card());
    ASSERT_TRUE(WaitForPictures());
    const auto card = m_First->GetSprite();
    EXPECT_EQ(card->Name(), "OK1_001");

    const auto white = m_Second->GetSprite();
    m_Panel->AsyncLoadChangeTex(m_First, Series("MISSING"));
    m_Panel->AsyncLoadChangeTex(m_Second, Card());
    // The card was loaded before, yet it is held back until the request for the missing picture
    // has ended too.
    EXPECT_EQ(m_Second->GetSprite(), white);
    ASSERT_TRUE(WaitForPictures());
    // The failed request leaves the earlier card in place and does not stop the other image from
    // changing.
    EXPECT_EQ(m_First->GetSprite(), card);
    EXPECT_EQ(m_Second->GetSprite(), card);
    EXPECT_EQ(m_Log.Take("差替え中止 image:First"), 1);
    m_Log.Take("MISSING");

    m_Panel->AsyncLoadChangeTex(m_Second, Card(), "NoSuchSprite");
    EXPECT_EQ(m_Log.Take("差替え中止 image:Second"), 1) << "a loaded picture is put on within the call";
}

TEST_F(Base2DTest, AnOlderRequestNeverReplacesANewerPicture) {
    const auto white = m_First->GetSprite();
    m_Panel->AsyncLoadChangeTex(m_First, Series("OK1"));
    // Frees the id of the pending request, and the card takes it over. When the old picture
    // arrives, its id belongs to another request, so it must not reach the first image.
    m_Panel->Dispose();
    m_Panel->AsyncLoadChangeTex(m_Second, Card());
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(m_First->GetSprite(), white) << "its id went to the card";

    m_Panel->AsyncLoadChangeTex(m_First, Series("OK2"));
    // The same with a single release: id 0 is held by the card, so this request had id 1, and the
    // next one for the same image gets it again.
    m_Panel->ReleaseTex(1);
    m_Panel->AsyncLoadChangeTex(m_First, Card());
    Step(10);
    EXPECT_EQ(m_First->GetSprite(), m_Second->GetSprite());
}

TEST_F(Base2DTest, ReleasedIdsAreReusedAndOnlyItsOwnHandlesAreDisposedOf) {
    const std::array paths{Card(), Series("OK1"), Series("OK2")};
    EXPECT_THAT(m_Panel->AsyncLoadTex(paths), ElementsAre(0, 1, 2));
    m_Panel->ReleaseTex(1);
    ASSERT_TRUE(WaitForPictures());
    EXPECT_FALSE(m_Panel->GetLoadEndTex(1));
    // The freed id 1 is given out again before a new id 3 would be.
    EXPECT_EQ(m_Panel->AsyncLoadTex(Card()), 1);

    const auto own = QelPackageLoader::I()->LoadSpriteAsync(Card());
    const auto lent = QelPackageLoader::I()->LoadSpriteAsync(Card());
    // The flag says whether the handle is merely lent. With false the panel takes it over and
    // disposes of it; with true it stays with the caller, who disposes of it at the end.
    m_Panel->AddQelSpriteInstance({own, false});
    m_Panel->AddQelSpriteInstance({lent, true});
    // Leaves a load under way while the panel is destroyed.
    m_Panel->AsyncLoadChangeTex(m_First, Series("OK3"));
    m_Panel->Node()->DestroyNow();
    Step(10);  // A leaked handle, or a routine that ran on, would log an error.
    EXPECT_TRUE(own->DisposedValue());
    EXPECT_FALSE(lent->DisposedValue());
    lent->Dispose();
}

TEST_F(Base2DTest, WhileItLoadsItCannotBeBroughtIn) {
    m_Panel->AsyncLoadTex(Card());
    m_Panel->OnLoadEvent(0);
    Base2D::In2D(m_Panel);
    EXPECT_FALSE(m_First->Enabled());
    ASSERT_TRUE(StepUntil([&] { return m_Panel->IsLoadEnd(); }));
    EXPECT_TRUE(m_Panel->GetLoadEndTex(0));
    // The refused call is not kept for later: the panel stays out even after loading has ended.
    EXPECT_FALSE(m_Panel->IsProd());
}

TEST_F(Base2DTest, ShowsAndColoursItsChildrenTogetherOrByName) {
    m_Panel->SetVisible(true, "Second");
    EXPECT_TRUE(m_Second->Enabled() && !m_First->Enabled());
    m_Panel->AddImageGroup("left", "First");
    m_Panel->SetVisibleImageGroup("left", true);
    EXPECT_TRUE(m_First->Enabled());

    m_Panel->SetColor(2, -1, 0.5f, 1);
    m_Panel->SetAlpha("First", 0.25f);
    // Each part is limited to 0 to 1, so 2 becomes 1 and -1 becomes 0. The later SetAlpha changes
    // nothing but the alpha of First.
    EXPECT_EQ(m_First->GetColor(), Color(1, 0, 0.5f, 0.25f));
    EXPECT_EQ(m_Panel->GetRichTextInChildren("Label")->GetColor(), Color(1, 0, 0.5f, 1));

    int callbacks = 0;
    // The callback runs once for each child that fades, not once for the whole panel.
    m_Panel->DoAlpha(0, 0.1f, [&] { ++callbacks; });
    Step(5);
    EXPECT_EQ(m_Second->GetColor().a, 0.0f);
    EXPECT_EQ(callbacks, 4) << "three images and a label";
}

TEST_F(Base2DTest, IsPlacedAgainstItsAnchorsAndFindsItsPlaceInTheLayer) {
    const auto badge = SpawnWidget<Base2D>("{rect: {anchor: top-right}, Cmn2DScript: {}}");
    badge->SetPos({10, 20, 5}, true);
    // The top right corner lies at (640, 360) from the middle, so an offset of (10, 20) gives
    // (650, 380). The depth of 5 is dropped.
    EXPECT_EQ(badge->GetPos(), Vector3(650, 380, 0));
    badge->SetParent(m_Panel, "Second");
    badge->SetPos({0, 30, 0});
    // Without the flag the position counts from the new parent, which is at (200, 0), giving (200,
    // 30). Floating-point transforms need the small tolerance.
    EXPECT_LT(glm::distance(badge->GetPositionInCanvas(), Vector3(200, 30, 0)), 0.01f);
}

TEST_F(Base2DTest, AWarmUpWakesItOutOfSightAndPutsEverythingBack) {
    const auto folder = Spawn(R"({active: false, rect: {}, children: [
        {name: Cold, rect: {position: [5, 6]}, Cmn2DScript: {}, Image: {}}]})",
                              m_Canvas);
    const auto cold = folder->Find("Cold")->GetComponent<Base2D>();
    // The folder is inactive, so the panel has never been awake, and showing it logs an error
    // instead.
    cold->SetVisible(true);
    EXPECT_EQ(m_Log.Take("ぬるぽ"), 1);

    // A warm-up takes two calls. The first wakes the panel far behind the screen and returns
    // false; the second restores the activity, image and position and returns true.
    EXPECT_FALSE(cold->WarmUp());
    EXPECT_TRUE(cold->GetComponent<Image>()->IsActiveAndEnabled());
    EXPECT_EQ(cold->GetPos().z, -10000.0f);
    EXPECT_TRUE(cold->WarmUp());
    EXPECT_FALSE(folder->ActiveSelf() || cold->GetComponent<Image>()->Enabled());
    EXPECT_EQ(cold->GetPos(), Vector3(5, 6, 0));
}

TEST_F(Base2DTest, ASingleAnimationHidesItselfAndAScreenTurnPlaysTheChosenWay) {
    const auto once = SpawnWidget<Base2D>(
        "{rect: {}, Image: {}, Cmn2DAnim: {}, Animator: {states: {In: {length: 0.2, next: Rest}, Rest: "
        "{length: 0.1}}}}");
    const auto turn = SpawnWidget<CmnScreenRotationScript>(
        "{rect: {}, CmnScreenRotationScript: {}, Animator: {states: {VtH_In: {}, HtV_In: {length: 0.2}, Out: "
        "{}}}}");
    once->In();
    // Has to be set before coming in, since it decides whether HtV_In or VtH_In plays.
    turn->setIsVtH(false);
    turn->In();
    // Five steps are about 0.17 s, just short of the 0.2 s that both animations last; ten more
    // take them well past it.
    Step(5);
    EXPECT_TRUE(once->IsProd());
    EXPECT_FALSE(turn->IsInEnd());
    Step(10);
    EXPECT_FALSE(once->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(turn->IsInEnd());
}

}  // namespace
