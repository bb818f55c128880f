#pragma once

#include "engine/base/Math.h"

namespace QelEngineBase {

/// "Ohs" is the half-open range [a, b) and "Cs" the closed range [a, b]. Where a > b, the upper bound wins.
class QelMath {
public:
    /// Quadratic; `t` is clamped to 0..1.
    static engine::Vector2 Bezier(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
    /// Cubic; `t` is not clamped.
    static engine::Vector2 Bezier(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                  engine::Vector2 p3, float t);

    template <class T>
    static constexpr T Max(T a, T b) {
        return a > b ? a : b;
    }
    template <class T>
    static constexpr T Min(T a, T b) {
        return a < b ? a : b;
    }
    template <class T>
    static constexpr T Clamp(T x, T a, T b) {
        return Min(Max(x, a), b);
    }

    /// The upper bound is 0 when b is not positive.
    static constexpr int ClampOhs(int x, int a, int b) { return Clamp(x, a, b > 0 ? b - 1 : 0); }
    static constexpr int ClampCs(int x, int a, int b) { return Clamp(x, a, b); }
    static constexpr float ClampCs(float x, float a, float b) { return Clamp(x, a, b); }

    static constexpr bool IsOhs(int x, int a, int b) { return a <= x && x < b; }
    template <class T>
    static constexpr bool IsCs(T x, T a, T b) {
        return a <= x && x <= b;
    }

    // These log an error for a value out of range.
    static bool AssertOhs(int x, int a, int b);
    static bool AssertCs(int x, int a, int b);
    static bool AssertCs(float x, float a, float b);
    static int AssertClampOhs(int x, int a, int b);
    static int AssertClampCs(int x, int a, int b);
    static float AssertClampCs(float x, float a, float b);
};

}  // namespace QelEngineBase
