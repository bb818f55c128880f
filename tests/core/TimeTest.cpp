/*
 * Checks everything that depends on the passing of time: world and group speeds, value movers, job
 * runners and the state machine, together with the clamping helpers. The frame clock is fixed at a
 * quarter of a second, so expected values can be worked out by hand. Movers and states are updated
 * directly by the tests, while the speeds take effect through engine steps or calls to their
 * managers. Followers and trace strings record each notification, which shows missing calls as
 * well as superfluous ones.
 */
#include "core/QelMath.h"
#include "core/TState.h"
#include "core/time/JobBase.h"
#include "core/time/LerpBase.h"
#include "core/time/SpeedSetterListMgr.h"
#include "core/time/WorldSpeed.h"
#include "engine/base/Clocks.h"
#include "engine/device/Input.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using testing::ElementsAre;
using LAYER = WorldSpeed::COMPONENT_LAYER;

class GameTime : public test::FrameworkTest {
protected:
    void SetUp() override {
        Boot();
        FrameClock::SetStep(0.25f);
    }

    /// The value after each update, until the move has ended.
    template <class T>
    static std::vector<T> Run(ValueMover<T>& mover) {
        std::vector<T> values;
        // The limit of 20 values ends the loop for a mover that never stops.
        while (mover.IsActive() && values.size() < 20) {
            mover.Update();
            values.push_back(mover.Value());
        }
        return values;
    }
};

// Both interfaces write into one list, so it shows every speed received and in which order.
struct Follower : IWorldSpeedComponent, ISpeedSetter {
    void SetWorldSpeed(float speed) override { speeds.push_back(speed); }
    void SetSpeed(float speed) override { speeds.push_back(speed); }
    std::vector<float> speeds;
};

// Comma halves the speed down to 0.125 and Period doubles it up to 8; a further press changes
// nothing. Slash pauses, Period has no visible effect during the pause, and the second Slash sets
// the speed to 1 instead of going back to 0.125.
TEST_F(GameTime, TheDebugKeysHalveDoubleAndPause) {
    using enum Key;
    const std::pair<Key, float> presses[] = {{Comma, 0.5f},  {Comma, 0.25f}, {Comma, 0.125f}, {Comma, 0.125f},
                                             {Slash, 0.0f},  {Period, 0.0f}, {Slash, 1.0f},   {Period, 2.0f},
                                             {Period, 4.0f}, {Period, 8.0f}, {Period, 8.0f}};
    for (const auto& [key, speed] : presses) {
        InputFeed::PressKey(key);
        Step(2);
        EXPECT_EQ(QelTimer::GetDeltaTime(), 0.25f * speed);
    }
}

// The model layer receives 2 * 3 = 6 as one value, not one for each factor. The UI layer is
// outside GAME_3D, so it stays at 1 until the global factor makes it 0.5, and setting its own
// factor to 1 again is not passed on.
TEST_F(GameTime, ALayerMultipliesItsFactorsAndPushesOnlyChanges) {
    WorldSpeed& world = *WorldSpeed::I();
    Follower model, ui;
    world.Register(LAYER::MODEL, &model);
    world.Register(LAYER::UI, &ui);
    world.SetSectionWorldSpeed(WorldSpeed::SECTION_LAYER::GAME_3D, 2.0f);
    world.SetComponentWorldSpeed(LAYER::MODEL, 3.0f);
    world.SetComponentWorldSpeed(LAYER::UI, 1.0f);
    Step(2);
    // Done before the global change, which would otherwise push a third value, 6 * 0.5 = 3, to the
    // model.
    world.Unregister(LAYER::MODEL, &model);
    world.SetGlobalWorldSpeed(0.5f);
    world.SetComponentWorldSpeed(LAYER::FLOW, 4.0f);
    Step();
    EXPECT_THAT(model.speeds, ElementsAre(1, 6));
    EXPECT_THAT(ui.speeds, ElementsAre(1, 0.5f));
    EXPECT_EQ(QelTimer::GetDeltaTimeUI(), 0.125f);
    EXPECT_FLOAT_EQ(QelTimer::GetTimeScale(), 30.0f);
}

TEST_F(GameTime, ASpeedGroupTellsItsMembersOnJoiningAndOnChange) {
    using Groups = SpeedSetterListMgr;
    using enum Groups::GROUP;
    Follower follower;
    Groups::SetSpeed(MODEL, 0.5f);
    Groups::AddSpeedSetter(UI, &follower);
    // The second registration is logged but still tells the follower the current speed, which
    // explains the second 1 in the list.
    Groups::AddSpeedSetter(UI, &follower);
    EXPECT_EQ(m_Log.Take("重複登録が行われようとしました。"), 1);
    // The move tells the follower the 0.5 of its new group. After it, the 7 set for UI no longer
    // arrives, and after AllClear() neither does the 3.
    Groups::Transfers(UI, MODEL, &follower);
    Groups::SetSpeed(UI, 7.0f);
    Groups::SetSpeed(MODEL, 2.0f);
    Groups::AllClear();
    Groups::SetSpeed(MODEL, 3.0f);
    EXPECT_THAT(follower.speeds, ElementsAre(1, 1, 0.5f, 2));

    Groups::AddSpeedSetter(UI, nullptr);
    Groups::SetSpeed(NUM, 2.0f);
    EXPECT_EQ(m_Log.Take("speedSetter Null"), 1);
    EXPECT_EQ(m_Log.Take("Keyが存在しません。group:NUM speed:2"), 1);
}

// The first update still gives the start value, because the time advances afterwards. A move of 1
// second at 0.25 a step therefore takes five updates, not four.
TEST_F(GameTime, MoversLagOneFrameAndFollowTheirCurves) {
    using enum LERP_MOVE_TYPE;
    const std::pair<LERP_MOVE_TYPE, std::vector<float>> curves[] = {
        {LINEAR, {0, 2.5f, 5, 7.5f, 10}},
        {S_IN_S_OUT, {0, 1.464f, 5, 8.536f, 10}},
        {S_IN_F_OUT, {0, 0.071f, 1.040f, 4.344f, 10}}};
    for (const auto& [move, expected] : curves) {
        LerpFloat mover;
        mover.Start(10, 1, move);
        EXPECT_THAT(Run(mover), testing::Pointwise(testing::FloatNear(1e-3f), expected));
    }

    LerpInt counter;
    counter.Start(-3, 0.5f);
    // Halfway the value is -1.5, and the counter shows -1.
    EXPECT_THAT(Run(counter), ElementsAre(0, -1, -3));

    LerpBezier arc;
    arc.Start({2, 4}, {4, 0}, 0.5f);
    // The first argument is the control point. Halfway from (0, 0) the curve is at half of (2, 4)
    // plus a quarter of (4, 0), which is (2, 2).
    EXPECT_THAT(Run(arc), ElementsAre(Vector2(0, 0), Vector2(2, 2), Vector2(4, 0)));
    arc.Start({4, 8}, {12, 8}, {12, 0}, 0.5f);
    // Two control points give a cubic curve that starts where the last move ended. Its middle is
    // an eighth of the end points plus three eighths of the control points, which is (8, 6).
    EXPECT_THAT(Run(arc), ElementsAre(Vector2(4, 0), Vector2(8, 6), Vector2(12, 0)));
}

TEST_F(GameTime, AMoveCanBeEmptyRetargetedCutShortOrStopped) {
    LerpFloat mover(1);
    mover.Start(5, -1);
    // A negative duration starts no move at all, whereas a duration of zero gives one update with
    // the target value.
    EXPECT_THAT(Run(mover), ElementsAre());
    mover.Start(2, 0);
    EXPECT_EQ(mover.GetRate(), 1.0f);
    EXPECT_THAT(Run(mover), ElementsAre(2));

    mover.Start(4, 0.5f);
    mover.Update();
    // The start value 2 and the elapsed time are kept, so the next update is halfway between 2 and
    // 10, at 6.
    mover.SetTarget(10);
    EXPECT_THAT(Run(mover), ElementsAre(6, 10));
    mover.Start(0, 9);
    mover.UpdateEnd();
    EXPECT_THAT(Run(mover), ElementsAre(0));
    mover.Start(8, 9);
    mover.SetValue(3);
    EXPECT_FALSE(mover.IsActive());
}

// The old job runs on after ChangeJob() and still writes its second -1. The new job is first
// called in the following update, with its timer at 0.
TEST_F(GameTime, AJobRunnerStartsANewJobInItsNextUpdate) {
    struct Runner : JobBase {
        void JobInit() override {
            SetStartJob([this] {
                if (JobTimer() > 0) ChangeJob([this] { timers.push_back(JobTimer()); });
                timers.push_back(-1);
            });
        }
        void JobUpdate() override {}
        std::vector<float> timers;
    } runner;
    runner.Init();
    for (int i = 0; i < 4; ++i) runner.Update();
    EXPECT_THAT(runner.timers, ElementsAre(-1, -1, 0, 0.25f));
}

// ClampOhs() excludes its upper bound, ClampCs() includes it. So 5 in the range from 0 to 5 is
// fine for the closed check, but gives 4 and the one logged error for the half-open one. An empty
// range gives the bound itself, 0, not -1.
TEST(QelMath, ClampsEmptyAndReversedRangesToTheUpperBound) {
    test::LogCapture log;
    EXPECT_EQ(QelMath::ClampOhs(3, 0, 0), 0);
    EXPECT_EQ(QelMath::ClampOhs(-3, -5, -1), -3);
    EXPECT_EQ(QelMath::ClampCs(0, 5, 2), 2);
    EXPECT_EQ(QelMath::AssertClampCs(5, 0, 5), 5);
    EXPECT_EQ(QelMath::AssertClampOhs(5, 0, 5), 4);
    EXPECT_EQ(log.Take("範囲外エラー : 5"), 1);
}

enum class Phase { Idle, A, B };

class StateMachine : public testing::Test {
protected:
    std::function<void()> Note(const char* text) {
        return [this, text] { m_Trace += text; };
    }
    std::string Update() {
        m_State.Update(0.25f);
        return std::exchange(m_Trace, "");
    }

    qel::TState<Phase> m_State;
    std::string m_Trace;
    test::LogCapture m_Log;
};

TEST_F(StateMachine, ExitsRunOnceWhoeverAsksForTheChange) {
    m_State.Add(Phase::A, Note("+a"), Note("a"), Note("-a"));
    m_State.Add(
        Phase::B, Note("+b"),
        [&] {
            // Asks for the change from inside the update of B and has it carried out in the same
            // Update() call. B must be left exactly once on the way, so "-b" appears a single
            // time.
            m_State.Set(Phase::A, 3);
            m_State.ReUpdate();
        },
        Note("-b"));
    EXPECT_THROW(m_State.Add(Phase::A, {}), std::logic_error);

    m_State.Set(Phase::A);
    EXPECT_EQ(Update(), "+aa");
    m_State.Set(Phase::B);
    // Set() only records the request; the state changes in the next Update().
    EXPECT_EQ(m_State.GetState(), Phase::A);
    EXPECT_EQ(Update(), "-a+b-b+aa");
    EXPECT_EQ(m_State.Step(), 3);
    EXPECT_EQ(m_State.GetPrevState(), Phase::B);
    m_State.Set(Phase::Idle);
    EXPECT_EQ(Update(), "-a");
    EXPECT_EQ(Update(), "");
}

// Updates happen at the times 0, 0.25, 0.5 and 0.75, and each mark is reported in the one update
// that reaches it. SetStep() restarts the step time, so the mark at zero is passed again in the
// third update, together with the half second of the state, which runs on.
TEST_F(StateMachine, MarksArePassedInOneUpdateAndAStepRestartsOnlyItsOwnTime) {
    m_State.Add(Phase::A, [&] {
        if (m_State.Is1stUpdate()) m_Trace += "first";
        if (m_State.IsPassStepTime(0.0f)) m_Trace += "step";
        if (m_State.IsPassTime(0.5f)) m_Trace += "half";
    });
    m_State.Set(Phase::A);
    EXPECT_EQ(Update(), "firststep");
    EXPECT_EQ(Update(), "");
    m_State.SetStep(1);
    EXPECT_EQ(Update(), "stephalf");
    EXPECT_EQ(Update(), "");
    EXPECT_EQ(m_State.Time(), 0.75f);
    EXPECT_EQ(m_State.StepTime(), 0.25f);
}

TEST_F(StateMachine, ReRunsStopAfterElevenAndTheNextRequestIsRefusedToo) {
    m_State.Add(Phase::Idle, [&] {
        m_Trace += ".";
        m_State.ReUpdate();
    });
    // One regular run and eleven repeats give 12 dots, which count as a single frame. The request
    // in the next update is refused at once, so that one leaves one dot and the second log
    // message.
    EXPECT_EQ(Update().size(), 12u);
    EXPECT_EQ(m_State.Frame(), 1.0f);
    EXPECT_EQ(Update().size(), 1u);
    EXPECT_EQ(m_Log.Take("Stateの再帰回数が異常です TState<Phase> State[Idle] Step[0]"), 2);
}

}  // namespace
