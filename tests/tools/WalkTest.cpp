/*
 * Plays walk scripts against a small scene and checks what they do to it, how they fail and what
 * they leave behind. The fixture registers the engine types, loads a menu with a dialog that
 * covers it, and keeps one Walk for the whole test. Play passes a script through a real file and
 * turns an exception into its text, so an empty string means success. The scene's state, the
 * logged errors and the frame records carry over from one Play to the next within a test, so the
 * order of the calls matters.
 */
#include "walk/Walk.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Dialog starts inactive. Once open, its stretched image lies over the menu and takes the touches
// meant for Open, until Close, near the bottom left corner, hides it again.
constexpr const char* kScene = R"(
- {name: Events, EventSystem: {}}
- name: Menu
  Canvas: {}
  GraphicRaycaster: {}
  children:
    - name: Open
      rect: {size: [200, 80]}
      Image: {}
      Button: {onClick: [{target: ../Dialog, call: SceneNode.SetActive, arg: true}]}
    - name: Dialog
      active: false
      rect: {anchor: stretch, size: [0, 0]}
      Image: {}
      children:
        - {name: Title, rect: {}, Text: {text: "<b>Two</b> words"}}
        - name: Close
          rect: {anchor: bottom-left, position: [100, 100]}
          Image: {}
          Button: {onClick: [{target: .., call: SceneNode.SetActive, arg: false}]}
)";

struct WalkTest : test::EngineTest {
    // The document must exist before it is loaded, and the walk must watch scenes before the first
    // load, or WalkedScene would be missing from its record. The timeout of 1 second keeps the
    // failing waits short and appears in their messages.
    WalkTest() {
        engine::RegisterEngineTypes();
        AddDocument("WalkedScene.engine", kScene);
        m_Walk.WatchScenes();
        engine::SceneManager::Get().LoadFirst("WalkedScene");
        m_Walk.SetTimeout(1);
    }

    /// Why it failed, or nothing.
    std::string Play(std::string_view script) {
        // A real file gives the messages a name and line numbers, and lets a script include itself
        // under the name test.walk.
        engine::WriteFile(m_DataFolder / "test.walk", script);
        try {
            m_Walk.Play(tools::ReadScript(m_DataFolder / "test.walk"));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    tools::Walk m_Walk{m_DataFolder.Path(), false};
};

TEST_F(WalkTest, TapsGoThroughTheHitTest) {
    engine::WriteFile(m_DataFolder / "steps/open.steps", "tap Menu/Open  # a comment\nwait-for Dialog");
    EXPECT_EQ(Play("wait-scene WalkedScene\ninclude steps/open.steps\nexpect-text Dialog Two words"), "");
    // Open is still active here, but the dialog opened by the included steps covers it, so the tap
    // is refused instead of going through.
    EXPECT_THAT(Play("tap Open"), HasSubstr("Open is hidden, covered or disabled"));
    // The point 100 100 is the position of Close. With the dialog gone, Close cannot be touched,
    // so it is the tap on Open that brings Title back.
    EXPECT_EQ(Play("tap 100 100\nwait-gone Dialog\ntap-until Title Close Open\nexpect-text Title \"Two *\""),
              "");
}

TEST_F(WalkTest, AFailureGivesFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Open\n\ndance", "test.walk:3: unknown command dance"},
        {"tap 1 2 3", "test.walk:1: expected tap NODE, or tap X Y"},
        {"wait soon", "test.walk:1: wait: soon is not a number"},
        {"include test.walk", "test.walk:1: this file includes itself"},
        {"key Any", "there is no key called Any"},
        {"wait-for pen", "after 1 s, no active node is called pen"},
        {"wait-for Title", "no active node is called Title"},
        {"wait-gone Open", "Menu/Open is still active"},
        {"wait-scene Other", "the scenes are still WalkedScene"},
        {"expect-sql \"SELECT 1\" 1", "unable to open"},
        {"expect-error anything", "no error line has said that"},
        {"tap Open\nexpect-text Title Two", "test.walk:2: expect-text: after 1 s, Title shows \"Two words\""},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

TEST_F(WalkTest, ChecksTheDatabaseAndAccountsForErrorLines) {
    // SQLite takes an empty file for an empty database, which is enough for queries without a
    // table. With no file at all the query fails to open, as one of the failure cases expects.
    engine::WriteFile(m_DataFolder / "ScanCardList.db", "");
    // The last word is the expected value and what precedes it is the query, so SELECT 1 + 1 gives
    // 2 and is compared with 3.
    EXPECT_THAT(Play("expect-sql SELECT 1 + 1 3"), HasSubstr("the query gives 2"));
    engine::Log::Error("a known fault");
    engine::Log::Error("a surprise");
    // The expected error needs to match just a part of the line. It accounts for the known fault
    // and leaves the other one unexpected.
    EXPECT_EQ(Play("expect-sql \"SELECT 'a b'\" \"a b\"\nexpect-error known fault\nwait 1"), "");
    EXPECT_THAT(m_Walk.UnexpectedErrors(), ElementsAre("a surprise"));

    ASSERT_EQ(Play("memory start"), "");
    m_Walk.WriteSummary();
    const auto summary = nlohmann::json::parse(*engine::ReadFile(m_DataFolder / "summary.json"));
    EXPECT_EQ(summary["frames"], 60);
    EXPECT_EQ(summary["scenes"].dump(), R"(["WalkedScene"])");
    // The summary lists both errors, the expected one too.
    EXPECT_EQ(summary["errors"].size(), 2u);
    EXPECT_GT(summary["memory_mb"]["start"], 1.0);
}

TEST_F(WalkTest, RandomPlayKeepsAWalkThatReplaysIt) {
    EXPECT_EQ(Play("monkey 1"), "");
    const auto history = *engine::ReadFile(m_DataFolder / "monkey.walk");
    // The heading is a comment in the script language, so the file can be played as it is.
    EXPECT_THAT(history, testing::StartsWith("# Random play with --seed 1."));
    EXPECT_THAT(history, HasSubstr("\ntap "));
    EXPECT_EQ(Play(history), "");
}

TEST_F(WalkTest, RandomPlayFailsOnAnExceptionOrAScreenThatCannotBeLeft) {
    const auto open = tools::Walk::FindNodes("Open").front()->GetComponent<engine::Button>();
    // This listener is added to the one from the scene, which still opens the dialog; the
    // following part of the test builds on that.
    open->onClick.Add([] { throw std::runtime_error("a fault in a listener"); });
    EXPECT_THAT(Play("monkey 1"),
                HasSubstr("Exception in a pointer event: a fault in a listener, after these "
                          "steps of seed 1 (all are in monkey.walk):\n  tap"));

    // The tap opened the dialog, and now nothing in it can be touched.
    open->onClick.RemoveAll();
    ASSERT_EQ(Play("wait-for Dialog"), "");
    const engine::Ref<engine::SceneNode> close = tools::Walk::FindNodes("Close").front();
    // With Close hidden the dialog's image still covers Open, which leaves random play with
    // nothing to touch.
    close->SetActive(false);
    EXPECT_THAT(Play("monkey 2"), HasSubstr("for 90 s nothing could be touched in WalkedScene"));

    // Whatever is touched, nothing leads elsewhere.
    close->SetActive(true);
    // Open and Close merely show and hide the dialog, so touches keep succeeding while the scene
    // never changes. That is a different limit from having nothing to touch.
    EXPECT_THAT(Play("monkey 11"), HasSubstr("for 600 s of random play the scenes stayed WalkedScene"));
}

TEST_F(WalkTest, KeepsTheFramesUnderACoverApart) {
    int asked = 0;
    // The answers alternate, beginning with covered, so a frame listed as uncovered must have an
    // even number.
    m_Walk.WatchCover([&] { return asked++ % 2 == 0; });
    EXPECT_EQ(Play("wait 1\nwait 1"), "");

    m_Walk.WriteSummary();
    const auto summary = nlohmann::json::parse(*engine::ReadFile(m_DataFolder / "summary.json"));
    EXPECT_EQ(summary["covered_frames"], 30);
    // The uncovered frames are a part of all frames, so their maximum cannot be the larger one.
    EXPECT_LE(summary["uncovered_frame_ms"]["max"], summary["frame_ms"]["max"]);
    const auto& slowest = summary["slowest_uncovered_frames"];
    ASSERT_EQ(slowest.size(), 10u);
    for (size_t i = 0; i < slowest.size(); ++i) {
        EXPECT_EQ(slowest[i]["frame"].get<int>() % 2, 0) << "frame " << slowest[i]["frame"] << " was covered";
        EXPECT_EQ(slowest[i]["scene"], "WalkedScene");
        // The script has two lines, and a slow frame may fall in either.
        EXPECT_THAT(slowest[i]["line"].get<std::string>(), MatchesRegex(".*test.walk:[12]"));
        if (i > 0) {
            EXPECT_GE(slowest[i - 1]["ms"], slowest[i]["ms"]);
        }
    }
    EXPECT_EQ(slowest[0]["ms"], summary["uncovered_frame_ms"]["max"]);
}

// The walk's `memory` is the resident memory of the application and the walk player together: what the player
// keeps of each frame must not make it grow with the length of the walk. The address sanitizer's allocator
// has no heap figures to show.
#ifndef __SANITIZE_ADDRESS__
TEST_F(WalkTest, KeepsNextToNothingForEachFrame) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are mapped outside the arena and counted in hblkhd alone, so a big growing
        // buffer would be missed without it. As doubles the readings can be subtracted even if the
        // heap shrank; unsigned values would wrap.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    // Lets buffers and caches reach their size first, so that the second wait measures growth and
    // not the start.
    ASSERT_EQ(Play("wait 60"), "");
    const double before = heapInUse();
    ASSERT_EQ(Play("wait 100"), "");
    // The limit allows less than 6000 bytes of growth in total. Keeping a single 4-byte float for
    // each of 6000 frames would already add 24000.
    EXPECT_LT((heapInUse() - before) / 6000, 1.0) << "bytes a frame";
}
#endif

}  // namespace
