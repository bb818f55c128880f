/*
 * Feeds fingers, keys and window events to the input singleton and reads its switches, flicks and
 * swipes back one frame at a time. Input goes in before a Step, and the queries made after it
 * describe the frame just run. The mouse test starts further out, at SDL's event queue, so it has
 * to pump the window events before each Step. How many frames an answer lasts matters as much as
 * the answer, so several expectations are strings with one character a frame.
 */
#include "ui2d/input/GameInput.h"

#include <SDL.h>

#include "engine/device/WindowEvents.h"
#include "support/Touches.h"
#include "support/framework/ApplicationTest.h"
#include "ui2d/input/TouchInput.h"

using namespace engine;
using enum GameInput::FlickDirection;
using enum GameInput::SW;
using testing::ElementsAre;

namespace {

constexpr Vector2 kMiddle{640, 360};

class GameInputTest : public test::ApplicationTest {
protected:
    static GameInput& Game() { return *GameInput::I(); }
    static std::vector<GameInput::SW> Held() {
        std::vector<GameInput::SW> held;
        // The walk follows the order in which EnumOf lists the members, and the ElementsAre lists
        // below have to name the switches in that same order.
        for (const auto& member : EnumOf<GameInput::SW>().members) {
            if (Game().IsHold(GameInput::SW(member.value))) held.push_back(GameInput::SW(member.value));
        }
        return held;
    }
    /// One character for each frame: x where `query` holds.
    std::string Trace(int frames, bool (GameInput::*query)(GameInput::SW) const, GameInput::SW sw) {
        std::string trace;
        while (frames-- > 0) {
            // The step comes before the query, so the first character already shows input that was
            // fed just before the call.
            Step();
            trace += (Game().*query)(sw) ? 'x' : '.';
        }
        return trace;
    }
};

TEST_F(GameInputTest, ALiftedFingerIsATapOrAFlickForOneFrame) {
    // Each axis is measured by itself: (30, 30) is about 42 long and still a tap, while 31 along
    // one axis is a flick. The longer axis gives the direction, and the tie (40, -40) goes to the
    // vertical one. Here y grows upwards.
    const std::pair<Vector2, GameInput::FlickDirection> cases[]{{{20, -25}, TAP},  {{30, 30}, TAP},
                                                                {{40, -40}, DOWN}, {{41, -40}, RIGHT},
                                                                {{-31, 0}, LEFT},  {{0, 31}, UP}};
    for (const auto& [move, flick] : cases) {
        test::Drag(kMiddle, kMiddle + move);
        EXPECT_EQ(Game().NowFlick(), flick) << move.x << ", " << move.y;
        Step();
        EXPECT_EQ(Game().NowFlick(), NONE);
    }
}

TEST_F(GameInputTest, TheWindowsMouseClicksAndDragsAreTapsAndFlicksForOneFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // One character a frame: '.' for no flick, else the first letter of its name.
    std::string trace;
    const auto frame = [&](std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent takes a pointer to a non-const event, so the loop works on a copy of each
        // list element.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        PumpWindowEvents();
        Step();
        trace += Game().NowFlick() == NONE ? '.' : EnumName(Game().NowFlick()).front();
    };
    const auto button = [](Uint32 type, Vector2 at) {
        return SDL_Event{.button = {.type = type,
                                    .button = SDL_BUTTON_LEFT,
                                    .state = Uint8(type == SDL_MOUSEBUTTONDOWN),
                                    .x = int(at.x),
                                    .y = int(at.y)}};
    };
    const auto motion = [](Vector2 at) {
        return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = int(at.x), .y = int(at.y)}};
    };

    // The button goes down at the first point of the path, the mouse moves on by a point a frame, and the
    // button comes up at the last one; a click follows at once. Window coordinates: y grows downwards.
    const std::pair<std::vector<Vector2>, const char*> gestures[]{
        {{{640, 360}}, ".T.T."},
        {{{640, 360}, {665, 385}}, "..T.T."},
        {{{640, 360}, {700, 340}, {760, 340}}, "...R.T."},
        {{{640, 360}, {630, 300}}, "..U.T."},
        {{{640, 360}, {600, 420}}, "..D.T."},
        {{{640, 360}, {560, 380}}, "..L.T."},
    };
    for (const auto& [path, expected] : gestures) {
        trace.clear();
        frame({button(SDL_MOUSEBUTTONDOWN, path.front())});
        for (const Vector2 point : std::span(path).subspan(1)) frame({motion(point)});
        // Release, press and release are queued in one frame but take effect a frame apart. The
        // one-point path reads: '.' for the press, T for its release, '.' for the second press, T
        // for its release, '.' for a quiet frame.
        frame({button(SDL_MOUSEBUTTONUP, path.back()), button(SDL_MOUSEBUTTONDOWN, kMiddle),
               button(SDL_MOUSEBUTTONUP, kMiddle)});
        while (trace.size() < std::strlen(expected)) frame({});
        EXPECT_EQ(trace, expected) << path.back().x << ", " << path.back().y;
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(GameInputTest, ATouchRightAfterATapDoesNotRepeatIt) {
    test::Tap(kMiddle);
    ASSERT_EQ(Game().NowFlick(), TAP);
    // The finger lands before any further Step, so no idle frame clears the tap first.
    InputFeed::FingerDown(0, kMiddle);
    Step();
    EXPECT_EQ(Game().NowFlick(), NONE);
}

TEST_F(GameInputTest, ASwipeFollowsOnlyTheFirstFinger) {
    InputFeed::FingerDown(0, kMiddle);
    Step();
    InputFeed::FingerMove(0, kMiddle + Vector2(-80, 60));
    Step();
    // Finger 1 taps while finger 0 is still down. That tap must neither count as a flick nor
    // change the swipe, which stays at (-80, 60).
    InputFeed::Tap({100, 100}, 1);
    Step(2);
    EXPECT_EQ(Game().NowFlick(), NONE);
    EXPECT_EQ(Game().NowSwipe(), LEFT);
    EXPECT_EQ(Game().GetSwipeRangeVec(), Vector2(-80, 60));
    // The finger is at (560, 420), and the position is reported at 1.5 times that.
    EXPECT_EQ(TouchInput::GetTouchPosition(), Vector3(840, 630, 0));
    InputFeed::FingerUp(0);
    Step(2);
    EXPECT_EQ(Game().GetSwipeRange(), 0.0f);
}

TEST_F(GameInputTest, EachThirdOfTheScreenIsASwitch) {
    // On a screen 1280 wide the thirds meet near 427 and 853, so the three x values fall into one
    // third each.
    for (const auto& [x, sw] : {std::pair(100.0f, LB), {640.0f, LA}, {1000.0f, LC}}) {
        InputFeed::Tap({x, 50});
        EXPECT_EQ(Trace(3, &GameInput::IsHold, sw), "xx.");
    }
}

TEST_F(GameInputTest, RequestsLastOneFrameAndReachTheBundles) {
    Game().SetTrig(BUTTON_ALL);
    Step();
    EXPECT_THAT(Held(), ElementsAre(LA, DRUM_MAIN, A, BUTTON_ALL, BUTTON_ALL_L, DRUM_ALL));

    Game().SetKeyState(A);  // It has no key.
    Game().SetKeyState(LB);
    Game().SetKeyState(RC);
    Step();
    // LA was held through last frame's BUTTON_ALL request and is not requested again, which makes
    // this its release frame.
    EXPECT_TRUE(Game().IsHold(A) && Game().IsRelease(LA));
    // A was already held in the frame before, so the count of 2 matches the new presses, LB and
    // RC.
    EXPECT_EQ(Game().GetTrigCount(BUTTON_ALL), 2);
    Game().SetPauseGame(true);
    // The pause works without a Step: the same press vanishes from IsTrig and stays visible to
    // IsSystemTrig.
    EXPECT_TRUE(!Game().IsTrig(LB) && Game().IsSystemTrig(LB));
    Game().SetPauseGame(false);
    Step();
    EXPECT_THAT(Held(), ElementsAre());

    // A bundle counts the presses of a paused frame too, for whoever asks once the pause is over.
    Game().SetPauseGame(true);
    Game().SetKeyState(LA);
    Game().SetKeyState(RB);
    Step();
    Game().SetPauseGame(false);
    EXPECT_EQ(Game().GetTrigCount(BUTTON_ALL), 2);
}

TEST_F(GameInputTest, KeysRepeatReboundFireRapidlyAndToggle) {
    InputFeed::KeyDown(Key::Left);
    // The press itself counts, the first repeat follows 8 frames later and the next ones 3 frames
    // apart: characters 0, 8, 11 and 14.
    EXPECT_EQ(Trace(15, &GameInput::IsRepeat, LEVER_L), "x.......x..x..x");
    EXPECT_THAT(Held(), ElementsAre(LEVER_L, LEVER_R_NORBOUND, LEVER_ALL, DRUM_ALL, DRUM_SIDE_L));
    InputFeed::KeyDown(Key::RightShift);
    // Left is still down. With RightShift added, its hold is on only in every second frame,
    // starting with an off frame.
    EXPECT_EQ(Trace(4, &GameInput::IsHold, LEVER_L), ".x.x");

    // M_TEST flips with each press and keeps its state in between: on for three frames after the
    // first, off after the second.
    for (const char* expected : {"xxx", "..."}) {
        InputFeed::PressKey(Key::Home);
        EXPECT_EQ(Trace(3, &GameInput::IsHold, M_TEST), expected);
    }
}

}  // namespace
