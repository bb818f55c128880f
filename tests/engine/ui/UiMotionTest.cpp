/*
 * Plays the shared animator controllers on a panel and checks its final alpha, place and scale,
 * then fires a particle burst on a canvas and checks captured pixels. The constructor registers
 * the engine's types because the tests spawn components by name.
 */
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

namespace {

using namespace engine;

class UiMotionTest : public test::EngineTest {
protected:
    UiMotionTest() { RegisterEngineTypes(); }
};

TEST_F(UiMotionTest, TheSharedControllersHideAPanelAndBringItBackToItsPlace) {
    for (const std::string name :
         {"Fade", "Pop", "PopPulse", "SlideLeft", "SlideRight", "SlideTop", "SlideBottom"}) {
        SCOPED_TRACE(name);
        const Ref<SceneNode> panel =
            Spawn("{rect: {position: [30, 40]}, CanvasGroup: {}, Animator: {controller: Animators/" + name +
                  ".animator}}");
        const auto play = [&](const char* state) {
            panel->GetComponent<Animator>()->Play(state);
            // Nine frames must be enough for either state to finish, since alpha is compared
            // exactly with 0 and 1.
            Step(9);
            return panel->GetComponent<CanvasGroup>()->Alpha();
        };
        EXPECT_EQ(play("Out"), 0.0f);
        EXPECT_EQ(play("In"), 1.0f);
        EXPECT_EQ(panel->GetRect()->AnchoredPosition(), Vector2(30, 40));
        EXPECT_NEAR(panel->LocalScale().x, 1.0f, 0.01f);
    }
}

TEST_F(UiMotionTest, ParticlesAreDrawnInCanvasUnitsAndMove) {
    const Ref<SceneNode> canvas = test::MakeCanvas();
    Spawn("{rect: {anchor: stretch, margins: 0}, Image: {color: [0, 0, 1]}}", canvas);
    Spawn(R"({rect: {position: [100, 0]}, ParticleImage: {},
              ParticleSystem: {bursts: {0: 1}, shape: Box, speed: 300, size: 20, color: [1, 0, 0]}})",
          canvas);
    // The burst starts 100 right of the centre of the 1280 by 720 screen, at (740, 360). Five
    // frames at 30 a second and speed 300 carry it up 50, to 410 and then 460. Red added to the
    // blue backdrop gives magenta; 15 pixels lower is already outside a particle of size 20.
    for (const int y : {410, 460}) {
        Step(5);
        const Bitmap picture = Screen::Capture();
        EXPECT_EQ(picture.At(740, y), (Color32{255, 0, 255}));
        EXPECT_EQ(picture.At(740, y - 15), (Color32{0, 0, 255}));
    }
}

}  // namespace
