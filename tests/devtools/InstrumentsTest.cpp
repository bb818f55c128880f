/*
 * Checks the profiling displays and the event script tools. The widget tests spawn YAML node trees
 * under a canvas, call a component's methods, step frames so that layout and animation catch up,
 * and then read sizes, positions, texts and the log. The remaining tests call the stopwatch,
 * converter, sheet and file listing code directly, without a screen. Some of them replace
 * process-wide state, namely the wall clock and the current directory, and have to put it back.
 */
#include <thread>

#include "devtools/eventscript/EventScriptDefine.h"
#include "devtools/eventscript/EventScriptEditorConverter.h"
#include "devtools/eventscript/EventScriptMessage2D.h"
#include "devtools/eventscript/EventScriptSheets.h"
#include "devtools/eventscript/EventScriptTypes.h"
#include "devtools/profiling/DebugCanvas.h"
#include "devtools/profiling/ProfilingMeter.h"
#include "devtools/profiling/ProfilingTypes.h"
#include "devtools/profiling/QelCameraMonitorSystem.h"
#include "devtools/profiling/QelStopWatch.h"
#include "engine/base/Files.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Pictures.h"
#include "ui2d/ScreenTest.h"

using namespace engine;
using namespace QelEngineBase;
using namespace std::chrono_literals;

namespace {

// The meter is 600 wide, so a share of 1 is 600 units in the tests. Its segments A to E have the
// indexes 0 to 4, and A alone has a cover. The second text slot is deliberately null.
constexpr std::string_view kProfiler = R"(
name: Profiler
rect: {}
DebugCanvas: {ProfilingText: [Script, ~, Animation, Drawing, Other], mainThreadMeter: Meter}
children:
  - {name: Script, instance: Common/Label, rect: {position: [0, 200]}}
  - {name: Animation, instance: Common/Label, rect: {position: [0, 150]}}
  - {name: Drawing, instance: Common/Label, rect: {position: [0, 100]}}
  - {name: Other, instance: Common/Label, rect: {position: [0, 50]}}
  - name: Meter
    rect: {size: [600, 24]}
    Image: {color: "#141A3C"}
    ProfilingMeter: {meters: [A, B, C, D, E], covers: [A]}
    children:
      - {name: A, rect: &bar {anchor: left, size: [600, 24]}, Image: {color: "#4FD8FF"}}
      - {name: B, rect: *bar, Image: {color: "#3B2A7A"}}
      - {name: C, rect: *bar, Image: {color: "#E3B341"}}
      - {name: D, rect: *bar, Image: {color: "#FF5A3C"}}
      - {name: E, rect: *bar, Image: {color: "#F6EFDC"}}
)";

// The In state runs on into the looping state by itself, while Out has no successor. Message
// starts at scale 2, so that a mirrored bubble can be told from one whose scale was simply
// overwritten.
constexpr std::string_view kMessageWindow = R"(
name: Window
rect: {}
CanvasGroup: {}
EventScriptMessage2D: {m_TextTubi: Words}
Animator:
  controller:
    states:
      EventScriptMessage_In: {next: EventScriptMessage_Loop, tracks: {CanvasGroup.alpha: {0: 0, 0.2: 1}}}
      EventScriptMessage_Loop: {loop: true, tracks: {CanvasGroup.alpha: 1}}
      EventScriptMessage_Out: {tracks: {CanvasGroup.alpha: {0: 1, 0.2: 0}}}
children:
  - {name: Message, scale: 2, rect: {}, Image: {sprite: UI/ui_bubble.png}}
  - {name: Text, rect: {}, Image: {}}
  - {name: Words, instance: Common/RubiText}
)";

class InstrumentsTest : public test::ScreenTest {
protected:
    // Spawning looks components up by the names in the YAML, so the types have to be registered
    // before a test body runs.
    InstrumentsTest() {
        RegisterProfilingTypes();
        RegisterEventScriptTypes();
    }
};

TEST_F(InstrumentsTest, MeterLaysSharesEndToEndAndIgnoresBadIndexes) {
    const Ref<SceneNode> node = Spawn(kProfiler, m_Canvas)->Find("Meter");
    // Keeps the canvas from feeding its own measured times into the meter that this test sets by
    // hand.
    node->Parent()->GetComponent<DebugCanvas>()->SetEnabled(false);
    const auto meter = node->GetComponent<ProfilingMeter>();
    // These are the nearest indexes outside 0 to 4. Had either been taken, a share of 9 would
    // upset the layout checked below.
    for (const int idx : {-1, 5}) {
        meter->SetParameter(idx, 9.0f);
        meter->SetCoverScale(idx, 9.0f);
    }
    meter->SetParameter(0, 0.5f);
    meter->SetParameter(1, 0.25f);
    meter->SetParameter(2, 0.125f);
    meter->SetCoverScale(0, 0.5f);
    Step(2);
    // C is 0.125 * 600 = 75 wide and starts where A and B end, at (0.5 + 0.25) * 600 = 450. The
    // cover scale shrinks A in x only.
    EXPECT_EQ(node->Find("C")->GetRect()->Size(), Vector2(75, 24));
    EXPECT_EQ(node->Find("C")->GetRect()->AnchoredPosition(), Vector2(450, 0));
    EXPECT_EQ(node->Find("A")->LocalScale(), Vector3(0.5f, 1, 1));
}

TEST_F(InstrumentsTest, CanvasHidesOnceAndShowsTheRealStageTimes) {
    const auto canvas = SpawnWidget<DebugCanvas>(kProfiler);
    Step();
    // The canvas has hidden its widgets by now; they are switched on again so that the meter is
    // laid out and appears in the picture.
    for (SceneNode* widget : canvas->Node()->Children()) {
        EXPECT_FALSE(widget->ActiveSelf()) << widget->Name();
        widget->SetActive(true);
    }
    // A rate of -1 sets no target and falls back to 60 frames a second. The rate of 30 has to come
    // last, because the widths below are worked out from a frame of 1/30 s.
    for (const auto& [rate, expected] : {std::pair{-1, 1.0f / 60}, {30, 1.0f / 30}}) {
        FrameClock::SetTargetRate(rate);
        canvas->UpdateExpectedExecuteTime();
        EXPECT_FLOAT_EQ(canvas->expectedExecuteTime, expected);
    }
    // Five milliseconds in each of these stages make times that stand well clear of zero.
    for (const FrameStage stage : {FrameStage::Routines, FrameStage::Animation, FrameStage::Drawing}) {
        Engine::Get().AddStep(stage, [] { std::this_thread::sleep_for(5ms); });
    }
    Step();
    // Puts an idle wait between two frames, which the meter must not count as work.
    Engine::Get().WaitUntil(std::chrono::steady_clock::now() + 30ms);
    Step();
    // The animation figure includes the constraints stage. Both are read before the next Step,
    // which would measure them anew.
    const double animation = Engine::Get().StageSeconds(FrameStage::Animation) +
                             Engine::Get().StageSeconds(FrameStage::Constraints);
    canvas->UpdateMainThreadMeter();
    Step();
    test::Shot("profiling-meter");
    EXPECT_EQ(canvas->Node()->Find("Animation")->GetComponent<RichTextLabel>()->GetText(),
              fmt::format("ANM : {:.2f}ms", animation * 1000));
    const auto width = [&](const char* segment) {
        return canvas->Node()->Find(fmt::format("Meter/{}", segment))->GetRect()->Size().x;
    };
    EXPECT_GE(animation, 0.005);
    // Seconds times 30 gives the share of a frame, and times 600 the width: 5 ms would be 0.005 *
    // 30 * 600 = 90.
    EXPECT_NEAR(width("C"), animation * 30 * 600, 0.1);
    // The loop took the 30 ms wait as well, but that is no other work.
    EXPECT_LT(width("E"), 0.015 * 30 * 600);
}

TEST_F(InstrumentsTest, MonitorShowsAllButTheLastPictureForOneFrame) {
    const auto monitor =
        Spawn("{name: Monitor, QelCameraMonitorSystem: {}}")->GetComponent<QelCameraMonitorSystem>();
    // Three pictures in one frame give two children, as the last one is left out.
    for (int i = 0; i < 3; ++i) monitor->GetTemporary();
    Step();
    ASSERT_EQ(monitor->Node()->ChildCount(), 2);
    EXPECT_EQ(monitor->Node()->Child(1)->LocalPosition(), Vector3(-100, -250, 0));
    // A single picture is also the last one, so nothing is shown, and the children of the earlier
    // frame must be gone too.
    for (int frame = 0; frame < 2; ++frame) {
        monitor->GetTemporary();
        Step();
        EXPECT_EQ(monitor->Node()->ChildCount(), 0);
    }
}

TEST_F(InstrumentsTest, MessageWindowOpensMirrorsAndCloses) {
    const auto window = SpawnWidget<EventScriptMessage2D>(kMessageWindow);
    window->In("Hello", 2, 0, 1);
    ASSERT_TRUE(StepUntil([&] { return window->m_IsInEnd; }));
    EXPECT_NE(window->Node()->LocalPosition(), Vector3(0));
    // Mirroring flips the sign of x and keeps the authored size of 2.
    EXPECT_EQ(window->Node()->Find("Message")->LocalScale(), Vector3(-2, 2, 2));
    EXPECT_FALSE(window->GetImageInChildren("Text")->Enabled());

    window->Out();
    // Closing plays over several frames; the window is opened again only once its job is back to
    // idle.
    ASSERT_TRUE(StepUntil([&] { return window->GetNowJob() == Base2D::m_Job_Idle; }));
    window->In("Again", 0, 0, 0);
    EXPECT_EQ(m_Log.Take("default値 0"), 1);
    EXPECT_EQ(window->GetTextInChildren("MainText")->GetText(), "Again");
}

TEST(StopWatchTest, LogsOnce) {
    test::LogCapture log;
    WallClock::TimePoint now;
    // The clock reads the local variable by reference, so adding to it moves time without any
    // waiting.
    WallClock::Replace([&] { return now; });
    {
        QelStopWatch watch("Load");
        now += 1500ms;
        // The watch is disposed here and destroyed at the end of the block, and the two together
        // must log once.
        watch.Dispose();
    }
    // The replaced clock refers to a local variable, so it has to be removed before the test
    // returns.
    WallClock::Replace({});
    EXPECT_EQ(log.Take("[Profile] Stop Watch : Load = 1.500s"), 1);
    EXPECT_EQ(QelProfilerScope("Load", 1.5f, 2.0f).Name(), "Load 1.5 2");
}

TEST(EventScriptTest, ConverterReportsAnEmptyListAndReplacesItsRows) {
    test::LogCapture log;
    EventScriptEditorConverter converter;
    EXPECT_TRUE(converter.GetSound().empty());
    EXPECT_EQ(log.Take("StructEventScriptSound データがありません。"), 1);
    converter.SetAllData();
    // The second call must replace the rows: had it appended them, there would be 14 sounds
    // instead of 7.
    converter.SetAllData();
    EXPECT_EQ(converter.GetSound().size(), 7u);
    EXPECT_EQ(converter.GetCharaPauseTex().back().CharaID, 2);
    EXPECT_EQ(converter.GetCharaPauseTex().back().CharaPauseID, 1);
}

TEST(EventScriptTest, SheetsReadTheirOwnColumnsAfterTheCommonOnes) {
    RegisterEventScriptTypes();
    LoadContext context;
    Entity_EventScriptCharaPoseTexParam poses;
    TypeOf<Entity_EventScriptCharaPoseTexParam>().Read(
        &poses,
        Data::FromYaml(
            "param: [{id: 1, name: a, develop_code: A, eventScriptChara: 2, eventScriptCharaPose: 3, "
            "path: p.png}]",
            ""),
        context);
    ASSERT_EQ(poses.param.size(), 1u);
    EXPECT_EQ(poses.param[0].develop_code, "A");
    EXPECT_EQ(poses.param[0].eventScriptCharaPose, 3);
    EXPECT_EQ(poses.param[0].path, "p.png");
    Entity_EventScriptMessageAnimeParam animes;
    // A row that does not suit the sheet makes the read throw rather than leave a half-filled
    // entry.
    EXPECT_THROW(TypeOf<Entity_EventScriptMessageAnimeParam>().Read(
                     &animes, Data::FromYaml("param: [{id: 1, path: p.png}]", ""), context),
                 DataError);
}

TEST(EventScriptTest, ListsScriptsInSubfolders) {
    const test::TemporaryFolder folder;
    const auto before = std::filesystem::current_path();
    // The script folder is looked up relative to the current directory, so the test moves into an
    // empty temporary one. At this point the script folder does not exist, which must give an
    // empty list and no exception.
    std::filesystem::current_path(folder.Path());
    EXPECT_TRUE(EventScriptDefine::GetEventScriptList().empty());
    const auto scripts = folder / EventScriptDefine::CSV_DIRECTORY_PATH;
    std::filesystem::create_directories(scripts / "Town");
    for (const char* name : {"a.evscr", "Town/b.evscr", "c.txt"}) WriteFile(scripts / name, "");
    // Scripts are listed by file name without their subfolder, in no fixed order, and c.txt is
    // passed over for its ending.
    EXPECT_THAT(EventScriptDefine::GetEventScriptList(), testing::UnorderedElementsAre("a.evscr", "b.evscr"));
    // The directory belongs to the whole process. It is restored before the temporary folder goes
    // away, or later tests would run in a removed directory.
    std::filesystem::current_path(before);
}

}  // namespace
