#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class TypeInfo;

namespace detail {

/// Shared by an object and the references to it; it lives as long as any of them.
struct Lifeline {
    uint64_t id;
    uint32_t holders;
    bool alive;

    static void Release(Lifeline* lifeline) {
        if (lifeline && --lifeline->holders == 0) Free(lifeline);
    }
    static void Free(Lifeline* lifeline);
};

}  // namespace detail

/// Whatever a Ref can point at: nodes, components, scenes and assets. Main thread only.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): there is nothing to copy.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// A destroyed node or component keeps its memory to the end of the frame, so code that destroys its own
    /// node may run on.
    bool IsDestroyed() const { return m_Destroyed; }

    /// The description of the most derived class, which must be registered or have been used with TypeOf.
    const TypeInfo& GetType() const;
    /// The most derived class's name, without and with its namespaces.
    std::string TypeName() const;
    std::string FullTypeName() const;

protected:
    /// From now on every reference to this object reads as null.
    void Expire();

private:
    template <class>
    friend class Ref;

    detail::Lifeline* AcquireLifeline() const;

    mutable detail::Lifeline* m_Lifeline = nullptr;
    bool m_Destroyed = false;
};

std::string FullNameOf(const std::type_info& type);
std::string ShortNameOf(const std::type_info& type);

}  // namespace engine
