#pragma once

namespace engine {

/// Hands the open window's mouse, touch screen and keyboard to Input, and its focus and closing to the
/// engine. Call it before each frame. The left button is a finger; pressed with Ctrl held, it has a second
/// one that mirrors it about the screen's centre line.
void PumpWindowEvents();

}  // namespace engine
