/*
 * Feeds touches, keys and window events into the input queue and checks what a game would see
 * frame by frame. Events wait until the engine steps; then as many are applied as fit into one
 * frame without hiding an earlier change of the same finger or key, and the rest stay for later
 * frames. The last test sends real SDL events through the window pump, which turns the mouse into
 * a finger.
 */
#include "engine/device/Input.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/device/WindowEvents.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct InputTest : test::EngineTest {
    /// For each of the next frames, every touch as "finger phase x".
    std::vector<std::string> Frames(int count) {
        // Steps before it reads, so the first entry describes the frame that takes up the events
        // queued so far.
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            Step();
            std::vector<std::string> touches;
            for (const Touch& touch : Input::Touches()) {
                touches.push_back(
                    fmt::format("{} {} {}", touch.finger, EnumName(touch.phase), touch.position.x));
            }
            frames.push_back(fmt::format("{}", fmt::join(touches, ", ")));
        }
        return frames;
    }
};

TEST_F(InputTest, EventsBetweenTwoFramesAreSpreadSoThatNoneIsLost) {
    InputFeed::FingerDown(0, {10, 0});
    InputFeed::FingerMove(0, {20, 0});
    InputFeed::FingerMove(0, {30, 0});
    InputFeed::FingerUp(0);
    InputFeed::Tap({50, 0});
    // The two moves merge into one, as just the latest position matters, but Began, Moved and
    // Ended each need a frame of their own. The tap reuses finger 0, so it has to wait until the
    // fourth frame.
    EXPECT_THAT(Frames(6),
                ElementsAre("0 Began 10", "0 Moved 30", "0 Ended 30", "0 Began 50", "0 Ended 50", ""));
}

TEST_F(InputTest, TheListClosesUpAndThePointerFollowsItsFirstTouch) {
    InputFeed::Tap({10, 0}, 0);
    InputFeed::FingerDown(1, {90, 0});
    InputFeed::Hover({5, 5});
    // Different fingers don't wait for each other: both begin in the first frame, and finger 1
    // rests while finger 0 ends.
    EXPECT_THAT(Frames(2), ElementsAre("0 Began 10, 1 Began 90", "0 Ended 10, 1 Stationary 90"));
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_THAT(Frames(1), ElementsAre("1 Stationary 90"));
    // With finger 0 gone, finger 1 is first in the list and the pointer moves to it. The hover
    // position waits until no touch is left, as the end of this test shows.
    EXPECT_EQ(Input::PointerPosition(), Vector2(90, 0));

    InputFeed::ReleaseAll();
    EXPECT_THAT(Frames(2), ElementsAre("1 Canceled 90", ""));
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 5));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerNeverShows) {
    Input::SetMultiTouch(false);
    InputFeed::Tap({10, 0}, 0);
    InputFeed::FingerDown(1, {90, 0});
    EXPECT_THAT(Frames(1), ElementsAre("0 Began 10"));
    InputFeed::FingerMove(1, {80, 0});
    InputFeed::FingerDown(2, {40, 0});
    // Finger 1 came down while finger 0 was active, so it stays hidden even after that one has
    // ended. Finger 2 is queued before finger 0 has ended and begins in the frame after it.
    EXPECT_THAT(Frames(2), ElementsAre("0 Ended 10", "2 Began 40"));
}

TEST_F(InputTest, AShortKeyPressIsHeldForAFrameAndARepeatIsOnlyTyped) {
    const auto next = [this] {
        Step();
        return std::tuple(Input::WentDown(Key::A), Input::IsHeld(Key::A), Input::WasTyped(Key::A));
    };
    InputFeed::PressKey(Key::A);
    // The key goes down, up and down again before the first frame. The release needs a frame of
    // its own, so the second press shows up in the third.
    InputFeed::KeyDown(Key::A);
    EXPECT_EQ(next(), std::tuple(true, true, true));
    EXPECT_EQ(next(), std::tuple(false, false, false));
    EXPECT_EQ(next(), std::tuple(true, true, true));
    EXPECT_EQ(next(), std::tuple(false, true, false));
    // The key is already held, so this counts as a repeat: typed again, but without going down
    // anew.
    InputFeed::KeyDown(Key::A);
    EXPECT_EQ(next(), std::tuple(false, true, true));
}

TEST_F(InputTest, TheWindowsMouseIsAFingerAndControlMirrorsIt) {
    // SDL takes pushed events only while its event subsystem is running; the matching call at the
    // end shuts it down again.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const auto send = [](SDL_Event event) {
        SDL_PushEvent(&event);
        PumpWindowEvents();
    };
    const auto button = [&](Uint8 state) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // SDL_Event is a union whose members all begin with the type, so filling in the button
        // part also sets the type of the whole event.
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = 100, .y = 20}});
    };
    button(SDL_PRESSED);
    button(SDL_RELEASED);
    EXPECT_THAT(Frames(3), ElementsAre("0 Began 100", "0 Ended 100", ""));
    // SDL counts y from the top, the engine from the bottom: 720 - 20 = 700.
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 700));

    for (const auto& [code, key] : {std::pair{SDL_SCANCODE_Z, Key::Z},
                                    {SDL_SCANCODE_9, Key::Digit9},
                                    {SDL_SCANCODE_F12, Key::F12},
                                    {SDL_SCANCODE_SLASH, Key::Slash},
                                    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}}) {
        // These keys are pressed but not released, and they carry the Control modifier. Both
        // matter below: Control brings the mirrored finger, and losing the focus has to let go of
        // the keys.
        send({.key = {.type = SDL_KEYDOWN,
                      .state = SDL_PRESSED,
                      .keysym = {.scancode = code, .mod = KMOD_LCTRL}}});
        Step();
        EXPECT_TRUE(Input::WentDown(key)) << EnumName(key);
    }
    button(SDL_PRESSED);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 300}});
    // The second finger is mirrored across the width of 1280: 1280 - 100 = 1180, then 1280 - 300 =
    // 980.
    EXPECT_THAT(Frames(2), ElementsAre("0 Began 100, 1 Began 1180", "0 Moved 300, 1 Moved 980"));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_THAT(Frames(1), ElementsAre("0 Canceled 300, 1 Canceled 980"));
    EXPECT_FALSE(Input::IsHeld(Key::Z));

    Engine::Get().SetQuitHandler([] { return false; });
    send({.type = SDL_QUIT});
    EXPECT_EQ(Engine::Get().ExitCode(), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
