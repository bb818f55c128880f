#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

class NullReference : public std::logic_error {
public:
    NullReference()
        : std::logic_error("a reference that is null or whose target is destroyed was followed") {}
};

/// A weak reference that reads as null once its target is destroyed. Following a null one throws.
/// T is an Object or an interface of one, and may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target) m_Lifeline = dynamic_cast<const Object&>(*target).AcquireLifeline();
    }
    Ref(const Ref& other) : m_Target(other.m_Target), m_Lifeline(other.m_Lifeline) {
        if (m_Lifeline) ++m_Lifeline->holders;
    }
    Ref(Ref&& other) noexcept
        : m_Target(std::exchange(other.m_Target, nullptr)),
          m_Lifeline(std::exchange(other.m_Lifeline, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}
    ~Ref() { detail::Lifeline::Release(m_Lifeline); }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_Target, other.m_Target);
        std::swap(m_Lifeline, other.m_Lifeline);
        return *this;
    }

    T* Get() const { return m_Lifeline && m_Lifeline->alive ? m_Target : nullptr; }
    /// Gives tests for null and comparisons too. The pointer is good until the end of the frame.
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw NullReference();
        return *m_Target;
    }

    /// Null when the target is no U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// A key for maps: unique to the target, never reused, and unchanged by its destruction. 0 for none.
    uint64_t Id() const { return m_Lifeline ? m_Lifeline->id : 0; }

private:
    T* m_Target = nullptr;
    detail::Lifeline* m_Lifeline = nullptr;
};

}  // namespace engine
