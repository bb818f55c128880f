// The widgets as the battle's scenes have them, without their flows.

#include "BattleTest.h"
#include "battle/widgets/BattleBonus.h"
#include "battle/widgets/BattleDamage.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleSpPowerEf.h"
#include "battle/widgets/BattleSpRating.h"
#include "battle/widgets/BattleTimer.h"
#include "core/flow/FlowBase.h"
#include "core/flow/FlowController.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::Ref;
using engine::SceneNode;

// Opens one battle scene per test and drives its widgets by hand. Values are read back from what
// the scene shows: picture names, alphas, fills and positions.
class WidgetsTest : public test::BattleTest {
protected:
    // The handler has to be added before the scene is opened, since it switches off the flows at
    // the moment of loading. Otherwise they could drive the widgets during the test. The battle
    // scene itself replaces the current flow; the other scenes are added to it.
    template <class Widget>
    Ref<Widget> Open(const ASSET_PATH& scene) {
        engine::SceneManager::Get().sceneLoaded.Add([](engine::Scene& loaded) {
            for (const auto& flow : loaded.FindComponents<FlowBaseSeal>()) flow->SetEnabled(false);
        });
        FLOW::BATTLE_MOBILE == scene ? ChangeFlow(scene) : AddAdditiveFlow(scene);
        return Find<Widget>();
    }

    static std::string PictureOf(const SceneNode& node) {
        return node.GetComponent<engine::Image>()->GetSprite()->Name();
    }

    /// The digits that show below the node, from left to right.
    static std::string DigitsOf(const SceneNode& node) {
        std::string digits;
        for (const auto& image : node.GetComponentsInChildren<engine::Image>()) {
            // Digit images are named D0, D1 and so on, with D0 for the units. A leading zero is a
            // disabled image and is left out, and the last character of the picture's name is the
            // digit.
            const bool isDigit = image->Name().size() == 2 && image->Name()[0] == 'D';
            if (isDigit && image->Enabled()) digits += PictureOf(*image->Node()).back();
        }
        return digits;
    }

    static float AlphaOf(const engine::Component& widget, std::string_view name) {
        return widget.Node()->Search(name)->GetComponent<engine::CanvasGroup>()->Alpha();
    }
};

// One widget shows four numbers of different lengths in turn, so digits left over from a longer
// number would be noticed. The number is set before the widget comes in. Only 100 is passed as a
// critical, and only then is the grade active.
TEST_F(WidgetsTest, ADamageNumberStaysCentredWithoutLeadingZerosWhenItComesInAfterwards) {
    const auto damage = Open<BattleDamage>(ADDITIVE_FLOW::SCENE_BATTLE_NORMAL_ATTACK);
    for (const int number : {0, 9999, 100, 30}) {
        damage->SetDamage(number, number == 100);
        damage->In();
        StepSeconds(0.5f);
        EXPECT_EQ(DigitsOf(*damage->Node()), std::to_string(number));
        EXPECT_EQ(damage->Node()->Search("Grade")->ActiveSelf(), number == 100);

        const std::string highest = fmt::format("D{}", std::to_string(number).size() - 1);
        const auto xOf = [&](std::string_view name) { return damage->Node()->Search(name)->Position().x; };
        // The middle between the outermost digits must lie on the caption: for 100 these are D2
        // and D0, and for 0 both are D0.
        EXPECT_NEAR((xOf(highest) + xOf("D0")) / 2, xOf("Caption"), 1e-3f) << number;
    }
}

TEST_F(WidgetsTest, TheClockTurnsRedBelowTwentySecondsAndStopsAtZero) {
    const auto clock = Open<BattleTimer>(FLOW::BATTLE_MOBILE);
    clock->In();
    clock->RestartTimer();
    // The hundredths are cut off, not rounded: 5.678 shows 0567, and 19.995 shows 1999 and is
    // already red. Exactly 20 is still blue, and a negative time shows zeros.
    const std::tuple<float, const char*, bool, bool> cases[] = {{60.0f, "6000", false, false},
                                                                {20.0f, "2000", false, false},
                                                                {19.995f, "1999", true, false},
                                                                {5.678f, "0567", true, false},
                                                                {-1.0f, "0000", true, true}};
    for (const auto& [time, digits, isRed, isStopped] : cases) {
        clock->SetTime(time);
        EXPECT_EQ(DigitsOf(*clock->Node()->Search(isRed ? "Red" : "Blue")), digits);
        // The flag is compared as a number, so an alpha must be exactly 1 or 0; a half-faded clock
        // fails.
        EXPECT_EQ(AlphaOf(*clock, "Red"), isRed) << time;
        EXPECT_EQ(AlphaOf(*clock, "Blue"), !isRed) << time;
        EXPECT_EQ(AlphaOf(*clock, "Stopped"), isStopped) << time;
    }
}

TEST_F(WidgetsTest, TheClocksVoiceSuitsTheTimeLeftAndIsNotRepeated) {
    const auto clock = Open<BattleTimer>(FLOW::BATTLE_MOBILE);
    clock->In();
    // At 59.0 the first scripted draw, 0, gives voice 49. At 20.5 the same 0 would repeat it, so
    // the next draw, 1, gives 50. From 20.0 on other voices are used.
    const std::pair<float, int> cases[] = {{60.0f, 48}, {59.5f, 48}, {59.0f, 49},
                                           {20.5f, 50}, {20.0f, 52}, {3.0f, 63}};
    for (const auto& [time, voice] : cases) {
        clock->SetTime(time);
        // Voice 48 is expected without any scripted draw.
        engine::Random::Shared().Script(voice == 48 ? std::deque<double>{} : std::deque<double>{0, 1});
        clock->PlayTimerView();
        Step(5);
        EXPECT_TRUE(CutVoice(voice)) << time;
        EXPECT_TRUE(clock->IsPlayTimerView());
        EXPECT_TRUE(StepUntil([&] { return !clock->IsPlayTimerView(); }, 60));
    }
}

TEST_F(WidgetsTest, TheGaugesBackBarFollowsTheLatestHit) {
    const auto gauge = Open<BattleGauge>(FLOW::BATTLE_MOBILE);
    const auto fillOf = [&](auto name) { return gauge->GetImageInChildren(name)->FillAmount(); };
    gauge->In();
    StepSeconds(1.0f);
    gauge->SetHpGauge(0.8f, 1.0f);
    Step(10);
    // The second hit lands while the back bar is still falling from the first. The front bar then
    // stands at 0.25 at once, and the back bar is caught between 0.25 and 0.8 on its way there.
    gauge->SetHpGauge(0.25f, 0.8f);
    Step(10);
    EXPECT_EQ(fillOf("Left"), 0.25f);
    EXPECT_THAT(fillOf("Lost"), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.8f)));
    ASSERT_TRUE(StepUntil([&] { return !gauge->IsGaugeActive(); }, 30));
    EXPECT_EQ(fillOf("Lost"), 0.25f);
}

TEST_F(WidgetsTest, BonusBannersMakeRoomForEachOther) {
    const auto bonus = Open<BattleBonus>(ADDITIVE_FLOW::SCENE_BATTLE_START);
    const auto yOf = [&](auto name) { return bonus->Node()->Search(name)->LocalPosition().y; };
    bonus->SetBonus(0, true);
    EXPECT_EQ(AlphaOf(*bonus, "Collection"), 0.0f);
    // The height of the transformation banner without company. With both shown, the collection
    // banner must stand above this height and the transformation banner below it.
    const float alone = yOf("Transformation");

    bonus->SetBonus(3, true);
    // The sum is 2 only if both banners are fully visible.
    EXPECT_EQ(AlphaOf(*bonus, "Collection") + AlphaOf(*bonus, "Transformation"), 2.0f);
    EXPECT_GT(yOf("Collection"), alone);
    EXPECT_LT(yOf("Transformation"), alone);
    EXPECT_EQ(PictureOf(*bonus->Node()->Search("Level")), "gold_3");
}

TEST_F(WidgetsTest, ARushsHitsAndGradesHaveTheirOwnWordsAndVoices) {
    const auto hit = Open<RushHit>(ADDITIVE_FLOW::SCENE_BATTLE_RUSH_ATTACK);
    // A longer rush has a lower voice number: 2, 3 and 4 hits give 89, 88 and 87.
    for (const auto& [count, word, voice] :
         {std::tuple{2, "word_hit", 89}, {3, "word_great", 88}, {4, "word_perfect", 87}}) {
        hit->SetView(count);
        Step(5);
        EXPECT_EQ(PictureOf(*hit->Node()->Search("Word")), word);
        EXPECT_TRUE(CutVoice(voice)) << count;
    }
    const auto total = Find<RushBattleDamage>();
    // The two damages lie in the lowest and the highest grade of BattleDefine::GetRushResult, as
    // RulesTest checks them.
    for (const auto& [damage, word, voice] :
         {std::tuple{499, "word_good_rush", 92}, {1000, "word_excellent_rush", 90}}) {
        total->SetDamage(damage);
        Step(5);
        EXPECT_EQ(PictureOf(*total->Node()->Search("Grade")), word);
        EXPECT_TRUE(CutVoice(voice)) << damage;
    }
}

TEST_F(WidgetsTest, AMoteCurvesFromTheFingerToTheCounterScoresOnceAndIsFreeAgain) {
    const auto mote = Open<BattleSpPowerEf>(ADDITIVE_FLOW::SCENE_BATTLE_SP_ATTACK);
    const engine::Vector2 counter = engine::ScreenRectOf(*Find<BattleSpCount>()->Node()).Center();
    // The finger is at the counter's height, so the straight way is level and a difference in y is
    // purely the bulge of the curve.
    const engine::Vector2 finger(100.0f, counter.y);
    const auto place = [&] { return engine::ScreenRectOf(*mote->Node()).Center(); };
    // A quadratic curve goes half of the way to its control point.
    for (const auto& [path, bulge] : {std::pair{0, 250.0f}, {3, -100.0f}}) {
        int arrivals = 0;
        float farthest = 0.0f;
        mote->SetStartPos(
            finger, [&] { ++arrivals; }, path);
        EXPECT_LT(glm::distance(place(), finger), 0.1f);
        ASSERT_TRUE(StepUntil(
            [&] {
                // Keeps the sign of the largest deviation. It is sampled once per frame and can
                // miss the exact peak, hence the tolerance of 10 below.
                if (std::abs(place().y - counter.y) > std::abs(farthest)) farthest = place().y - counter.y;
                return Base2D::IsProdEnd2D(mote);
            },
            40));
        EXPECT_NEAR(farthest, bulge, 10.0f);
        EXPECT_LT(glm::distance(place(), counter), 0.1f);
        EXPECT_EQ(arrivals, 1);
    }
}

}  // namespace
