#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Reflect.h"

namespace engine {

/// Calls written in data: `[{target: ../Spinner, call: Spinner.OnClick_Reverse, arg: 3}]`.
class BoundCalls {
public:
    void Read(const Data& data, LoadContext& context);
    void Remap(const CloneMap& clones);
    /// A call without arguments of its own gets the event's. One whose target is destroyed is skipped.
    void Invoke(std::span<const Argument> eventArguments) const;

private:
    struct Call {
        Ref<Object> target;
        const MethodInfo* method;
        std::vector<Argument> arguments;
    };

    std::vector<Call> m_Calls;
};

/// An event that can be a stored field. The calls bound in data run first, and RemoveAll leaves them.
template <class... Args>
class BoundEvent : private Event<Args...> {
public:
    using Event<Args...>::Add;
    using Event<Args...>::Remove;
    using Event<Args...>::RemoveAll;

    void Invoke(Args... args) const {
        const std::array<Argument, sizeof...(Args)> arguments{detail::ToArgument(args)...};
        m_Calls.Invoke(arguments);
        Event<Args...>::Invoke(args...);
    }

    void ReadData(const Data& data, LoadContext& context) { m_Calls.Read(data, context); }
    /// A clone does not inherit the listeners that code added.
    void Remap(const CloneMap& clones) {
        m_Calls.Remap(clones);
        RemoveAll();
    }

private:
    BoundCalls m_Calls;
};

}  // namespace engine
