/*
 * Feeds touches, keys and text to the engine's input and then steps the frames in which they take
 * effect, so that a test can look at the result as soon as a call returns.
 */
#include "support/Touches.h"

#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace test {
namespace {

using namespace engine;

// Waits for the workers before each frame, so that a result does not depend on how fast they are.
void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        Workers::WaitUntilIdle();
        Engine::Get().Step();
    }
}

}  // namespace

Ref<SceneNode> MakeCanvas() {
    Ref<SceneNode> node = SceneNode::Create("Canvas");
    node->AddComponent<CanvasScaler>();
    node->AddComponent<Canvas>();
    node->AddComponent<GraphicRaycaster>();
    node->AddComponent<EventSystem>();
    return node;
}

void Tap(const SceneNode& node) {
    if (!EventSystem::Current()) throw std::runtime_error("there is no event system to take a tap");
    if (!node.ActiveInHierarchy()) throw std::runtime_error(node.Path() + " is inactive");
    if (const std::optional<Vector2> point = EventSystem::FindTouchPoint(node)) return Tap(*point);
    // No point of the node can be touched, so its centre is tested to name what lies there
    // instead.
    const Ref<SceneNode> hit = EventSystem::HitTest(ScreenRectOf(node).Center());
    throw std::runtime_error("a touch on " + node.Path() + " reaches " + (hit ? hit->Path() : "nothing"));
}

void Tap(Vector2 screenPoint) {
    InputFeed::Tap(screenPoint);
    Step(2);
}

void Drag(Vector2 from, Vector2 to, int frames, int restFrames) {
    InputFeed::FingerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land exactly on `to`: four frames put the finger at
        // 1/4, 1/2, 3/4 and 1 of the way.
        InputFeed::FingerMove(0, Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    Step(restFrames);
    InputFeed::FingerUp(0);
    Step();
}

void Press(Key key) {
    InputFeed::PressKey(key);
    Step(2);
}

void TypeText(std::string_view text) {
    InputFeed::Type(text);
    Step();
}

}  // namespace test
