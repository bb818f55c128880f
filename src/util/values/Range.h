/*
 * Holds a lower and an upper bound behind an interface, so that code can read and move them
 * without knowing the class that stores them. The setters write one bound and do not look at the
 * other.
 */
#pragma once

#include "engine/scene/Reflect.h"

namespace QelEngineBase {

template <class T>
class IRange {
public:
    virtual ~IRange() = default;
    virtual T Min() const = 0;
    virtual T Max() const = 0;
    virtual void SetMin(T min) = 0;
    virtual void SetMax(T max) = 0;
};

/// Only the constructor sees to it that the maximum is not below the minimum.
template <class T>
class Range final : public IRange<T> {
public:
    static void Reflect(engine::Type<Range>& type) {
        type.Field("m_Min", &Range::m_Min);
        type.Field("m_Max", &Range::m_Max);
    }

    explicit Range(T value = {}) : Range(value, value) {}
    // Range(5, 2) becomes 5 to 5: the maximum is raised, the two are not swapped.
    Range(T min, T max) : m_Min(min), m_Max(max < min ? min : max) {}

    T Min() const override { return m_Min; }
    T Max() const override { return m_Max; }
    void SetMin(T min) override { m_Min = min; }
    void SetMax(T max) override { m_Max = max; }

private:
    T m_Min;
    T m_Max;
};

using RangeInteger = Range<int>;
using RangeFloat = Range<float>;
using RangeDouble = Range<double>;

}  // namespace QelEngineBase
