/*
 * Answers from the engine's current touch list, using its first entry, except that the node test
 * looks at all fingers.
 */
#include "ui2d/input/TouchInput.h"

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

TouchInput::TouchInfo TouchInput::GetTouch() {
    return Input::Touches().empty() ? TouchInfo::None
                                    : static_cast<TouchInfo>(Input::Touches().front().phase);
}

Vector3 TouchInput::GetRawTouchPosition() {
    if (Input::Touches().empty()) return Vector3(0.0f);
    // Stored only while a touch exists, so TouchPosition keeps the last place once the list is
    // empty.
    return TouchPosition = Vector3(Input::Touches().front().position, 0.0f);
}

Vector3 TouchInput::GetTouchPosition() {
    const Vector2 screen = Screen::Size();
    // On 1080 x 2400 the factor is 1140 / 1200 = 0.95, so a touch at y 1200 becomes 1140.
    const float scaleY = screen.y > screen.x ? 1140.0f / (screen.y * 0.5f) : 1080.0f / screen.y;
    return GetRawTouchPosition() * Vector3(1920.0f / screen.x, scaleY, 1.0f);
}

Vector3 TouchInput::GetTouchWorldPosition(const Camera* camera) {
    return camera ? camera->ScreenToWorld(GetTouchPosition()) : Vector3(0.0f);
}

bool TouchInput::IsPointerOverSceneNode() {
    return EventSystem::Current() && std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
               return EventSystem::HitTest(touch.position) != nullptr;
           });
}

void TouchInput::SetMultiTouch(bool canMultiTouch) {
    Input::SetMultiTouch(canMultiTouch);
}
