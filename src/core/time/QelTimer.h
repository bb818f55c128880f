#pragma once

namespace QelEngineBase {

/// Game time, and the speeds of all 2D and all 3D animation.
class QelTimer {
public:
    static constexpr float DEFAULT_FRAME_RATE = 60.0f;
    static constexpr float MAX_ANIME_SPEED = 10.0f;

    /// This frame's seconds in the flow layer and in the UI layer. They throw until WorldSpeed has woken.
    static float GetDeltaTime();
    static float GetDeltaTimeUI();
    /// This frame's length in sixtieths of a second, times the engine's time scale.
    static float GetTimeScale();

    static float Get2DSpeed();
    static float Get3DSpeed();
    /// Clamped to 0..MAX_ANIME_SPEED.
    static void Set2DSpeed(float Speed);
    static void Set3DSpeed(float Speed);

    static constexpr float TimeToFrame(float time) { return time * DEFAULT_FRAME_RATE; }
    static constexpr double TimeToFrame(double time) { return time * DEFAULT_FRAME_RATE; }
    static constexpr float FrameToTime(float frame) { return frame / DEFAULT_FRAME_RATE; }
    static constexpr double FrameToTime(double frame) { return frame / DEFAULT_FRAME_RATE; }

    static void SetErrorStop(bool flg);
    static bool GetErrorStop();
};

}  // namespace QelEngineBase
