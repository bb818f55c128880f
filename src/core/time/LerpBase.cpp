/*
 * Works out the values that a ValueMover passes through. Its Update turns elapsed time into a rate
 * and calls ValueAt, which goes through EaseRate and UpdateValue for the LerpBase types and
 * straight to the curve for LerpBezier.
 */
#include "core/time/LerpBase.h"

#include <cmath>

#include "core/QelMath.h"

using namespace engine;
using QelEngineBase::QelMath;

float EaseRate(LERP_MOVE_TYPE move, float rate) {
    switch (move) {
        case LERP_MOVE_TYPE::S_IN_S_OUT: return 0.5f - std::cos(rate * kPi) * 0.5f;
        // Half the time covers only a tenth of the way: a rate of 0.5 gives about 0.10.
        case LERP_MOVE_TYPE::S_IN_F_OUT: return 1.0f - std::sin(std::cos(rate * kPi / 2) * kPi / 2);
        default: return rate;
    }
}

float LerpFloat::UpdateValue(float Begin, float End, float lerp) const {
    return (End - Begin) * lerp + Begin;
}

int LerpInt::UpdateValue(int Begin, int End, float lerp) const {
    // The difference is taken in 64 bits because two distant ints could overflow it. From 0 to 10,
    // a rate of 0.39 gives 3.
    return static_cast<int>(static_cast<float>(int64_t{End} - Begin) * lerp + static_cast<float>(Begin));
}

Vector3 LerpVector3::UpdateValue(Vector3 Begin, Vector3 End, float lerp) const {
    return LerpUnclamped(Begin, End, lerp);
}

void LerpBezier::Start(Vector2 p1, Vector2 end, float t) {
    StartMove(end, t);
    m_P1 = p1;
    m_Type = TYPE::QUADRATIC;
}

void LerpBezier::Start(Vector2 p1, Vector2 p2, Vector2 end, float t) {
    StartMove(end, t);
    m_P1 = p1;
    m_P2 = p2;
    m_Type = TYPE::CUBIC;
}

Vector2 LerpBezier::ValueAt(Vector2 begin, Vector2 end, float rate) const {
    return m_Type == TYPE::QUADRATIC ? QelMath::Bezier(begin, m_P1, end, rate)
                                     : QelMath::Bezier(begin, m_P1, m_P2, end, rate);
}
