#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// Game time. Every frame is one fixed step, however long it really took.
class FrameClock {
public:
    /// Seconds of this frame, times the time scale.
    static float Delta() { return s_State.step * s_State.scale; }
    static float UnscaledDelta() { return s_State.step; }
    /// Seconds since the engine started.
    static double Elapsed() { return s_State.elapsed; }
    static double UnscaledElapsed() { return s_State.unscaledElapsed; }
    /// 1 during the first frame.
    static uint64_t FrameCount() { return s_State.frames; }

    static float TimeScale() { return s_State.scale; }
    static void SetTimeScale(float scale) { s_State.scale = scale; }
    /// Steps per game second.
    static int CaptureRate() { return s_State.captureRate; }
    static void SetCaptureRate(int rate);
    /// Frames per real second. It only paces the loop.
    static int TargetRate() { return s_State.targetRate; }
    static void SetTargetRate(int rate) { s_State.targetRate = rate; }
    /// Gives the step any length, for tests.
    static void SetStep(float seconds) { s_State.step = seconds; }

    static void Advance();
    static void Reset() { s_State = {}; }

private:
    struct State {
        float step = 1.0f / 30;
        float scale = 1.0f;
        int captureRate = 30;
        int targetRate = 30;
        double elapsed = 0.0;
        double unscaledElapsed = 0.0;
        uint64_t frames = 0;
    };
    static State s_State;
};

/// Real time, replaceable in tests.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Seconds since some moment in the past, for measuring. Unless replaced, it never runs backwards.
    static double Seconds();
    static std::tm ToLocal(TimePoint time);
    static TimePoint FromLocal(std::tm local);

    /// Both readings come from `source` until it is replaced by an empty one.
    static void Replace(std::function<TimePoint()> source);
};

}  // namespace engine
