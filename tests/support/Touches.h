#pragma once

#include "engine/device/Input.h"
#include "engine/scene/SceneNode.h"

// A player's hand. Everything goes through the real input and hit test, and steps the frames that it takes.
// Controls answer only while an EventSystem is enabled.
namespace test {

/// An overlay canvas of 1280 x 720 units, with a raycaster and an event system, to spawn controls into.
engine::Ref<engine::SceneNode> MakeCanvas();

/// Two frames. Throws, naming what is in the way, when no touch can reach the node.
void Tap(const engine::SceneNode& node);
void Tap(engine::Vector2 screenPoint);
/// Presses, moves evenly over `frames` frames, rests for `restFrames` and lets go.
void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 6, int restFrames = 0);
/// Two frames.
void Press(engine::Key key);
/// One frame.
void TypeText(std::string_view text);

}  // namespace test
