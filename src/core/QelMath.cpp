/*
 * Evaluates Bezier curves and checks numbers against ranges. The AssertClamp functions log a value
 * out of range and still return it clamped, so the caller carries on.
 */
#include "core/QelMath.h"

#include "engine/base/Log.h"

using namespace engine;

namespace QelEngineBase {
namespace {

bool Check(bool inRange, auto x) {
    if (!inRange) Log::Error("範囲外エラー : {}", x);
    return inRange;
}

}  // namespace

Vector2 QelMath::Bezier(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vector2 QelMath::Bezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1.0f - t;
    // The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

bool QelMath::AssertOhs(int x, int a, int b) {
    return Check(IsOhs(x, a, b), x);
}

bool QelMath::AssertCs(int x, int a, int b) {
    return Check(IsCs(x, a, b), x);
}

bool QelMath::AssertCs(float x, float a, float b) {
    return Check(IsCs(x, a, b), x);
}

int QelMath::AssertClampOhs(int x, int a, int b) {
    AssertOhs(x, a, b);
    // For 10 in the range [0, 10) the error is logged and 9 is returned.
    return ClampOhs(x, a, b);
}

int QelMath::AssertClampCs(int x, int a, int b) {
    AssertCs(x, a, b);
    return ClampCs(x, a, b);
}

float QelMath::AssertClampCs(float x, float a, float b) {
    AssertCs(x, a, b);
    return ClampCs(x, a, b);
}

}  // namespace QelEngineBase
