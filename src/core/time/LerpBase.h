#pragma once

#include "core/time/QelTimer.h"
#include "engine/base/Math.h"

enum class LERP_MOVE_TYPE {
    LINEAR,
    S_IN_S_OUT,  ///< Slow at both ends.
    S_IN_F_OUT   ///< Slow at first, fast at the end.
};

/// Both `rate` and the result run from 0 to 1.
float EaseRate(LERP_MOVE_TYPE move, float rate);

/// A value on its way to a target, in game time. Its owner calls Update once a frame. The first Update after
/// a start gives the starting value, so the target is reached one frame after the time has passed.
template <class T>
class ValueMover {
public:
    ValueMover() = default;
    explicit ValueMover(T value) : m_Value(value) {}
    virtual ~ValueMover() = default;

    T Value() const { return m_Value; }
    /// Stops any move.
    void SetValue(T value) {
        m_Value = value;
        m_MoveTime = kIdle;
    }

    T GetTarget() const { return m_End; }
    /// The move goes on, from the same start.
    void SetTarget(T Target) { m_End = Target; }

    bool IsActive() const { return m_MoveTime >= 0.0f; }
    /// 1 when idle.
    float GetRate() const { return m_MoveTime > 0.0f ? engine::Clamp01(m_MoveTimer / m_MoveTime) : 1.0f; }
    /// The next Update ends the move at its target.
    void UpdateEnd() { m_MoveTimer = m_MoveTime; }

    void Update() {
        if (!IsActive()) return;
        const float rate = GetRate();
        if (rate >= 1.0f) {
            SetValue(m_End);
        } else {
            m_Value = ValueAt(m_Begin, m_End, rate);
        }
        m_MoveTimer += QelEngineBase::QelTimer::GetDeltaTime();
    }

protected:
    /// A negative time starts nothing.
    void StartMove(T end, float seconds) {
        m_Begin = m_Value;
        m_End = end;
        m_MoveTime = seconds;
        m_MoveTimer = 0.0f;
    }

private:
    static constexpr float kIdle = -1.0f;

    virtual T ValueAt(T begin, T end, float rate) const = 0;

    T m_Value{};
    T m_Begin{};
    T m_End{};
    float m_MoveTime = kIdle;
    float m_MoveTimer = 0.0f;
};

/// Moves in a straight line, with easing.
template <class T>
class LerpBase : public ValueMover<T> {
public:
    using ValueMover<T>::ValueMover;

    /// From the present value to `p`, in `t` seconds.
    void Start(T p, float t, LERP_MOVE_TYPE move = LERP_MOVE_TYPE::LINEAR) {
        this->StartMove(p, t);
        m_Move = move;
    }

    virtual T UpdateValue(T Begin, T End, float lerp) const = 0;

private:
    T ValueAt(T begin, T end, float rate) const final {
        return UpdateValue(begin, end, EaseRate(m_Move, rate));
    }

    LERP_MOVE_TYPE m_Move = LERP_MOVE_TYPE::LINEAR;
};

class LerpFloat final : public LerpBase<float> {
public:
    using LerpBase::LerpBase;
    float UpdateValue(float Begin, float End, float lerp) const override;
};

/// Truncates toward zero.
class LerpInt final : public LerpBase<int> {
public:
    using LerpBase::LerpBase;
    int UpdateValue(int Begin, int End, float lerp) const override;
};

class LerpVector3 final : public LerpBase<engine::Vector3> {
public:
    using LerpBase::LerpBase;
    engine::Vector3 UpdateValue(engine::Vector3 Begin, engine::Vector3 End, float lerp) const override;
};

/// Moves along a Bezier curve that starts at the present value, without easing.
class LerpBezier final : public ValueMover<engine::Vector2> {
public:
    enum class TYPE { QUADRATIC, CUBIC };

    using ValueMover::ValueMover;

    void Start(engine::Vector2 p1, engine::Vector2 end, float t);
    void Start(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 end, float t);

private:
    engine::Vector2 ValueAt(engine::Vector2 begin, engine::Vector2 end, float rate) const override;

    engine::Vector2 m_P1{0.0f};
    engine::Vector2 m_P2{0.0f};
    TYPE m_Type = TYPE::QUADRATIC;
};
