#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Reflect.h"

namespace qel {

/// A value that goes from a start to an end along a curve, whose 0..1 is stretched over the change time.
template <class T>
class ValueChangeParamBase {
public:
    static void Reflect(engine::Type<ValueChangeParamBase>& type) {
        type.Field("m_StartValue", &ValueChangeParamBase::m_StartValue);
        type.Field("m_EndValue", &ValueChangeParamBase::m_EndValue);
        type.Field("m_ChangeTime", &ValueChangeParamBase::m_ChangeTime);
        type.Field("m_Curve", &ValueChangeParamBase::m_Curve);
    }

    ValueChangeParamBase(T start, T end) : m_StartValue(start), m_EndValue(end) {}
    virtual ~ValueChangeParamBase() = default;

    /// 0 without a curve or a change time.
    float GetRate(float time) const {
        return m_Curve && m_ChangeTime != 0.0f ? m_Curve->Evaluate(time / m_ChangeTime) : 0.0f;
    }
    virtual T GetValue(float /*time*/) const { return T{} * 0.0f; }

    T m_StartValue;
    T m_EndValue;
    float m_ChangeTime = 0.0f;  ///< Seconds.
    std::optional<engine::Curve> m_Curve;
};

template <class T>
class LinearChangeParam : public ValueChangeParamBase<T> {
public:
    using ValueChangeParamBase<T>::ValueChangeParamBase;

    /// Never passes the end value, even where the curve overshoots.
    T GetValue(float time) const override {
        return engine::Lerp(this->m_StartValue, this->m_EndValue, this->GetRate(time));
    }
};

using FloatChangeParam = LinearChangeParam<float>;
using ColorChangeParam = LinearChangeParam<engine::Color>;
using Vector3ChangeParam = LinearChangeParam<engine::Vector3>;

}  // namespace qel
