/*
 * Keeps the shared record through which references learn that an object is gone, and derives class
 * names from run-time types. The record is made when a reference first asks for it; Expire marks
 * it dead, and the count of holders keeps it in memory.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/TypeInfo.h"

namespace engine {

void detail::Lifeline::Free(Lifeline* lifeline) {
    delete lifeline;
}

Object::~Object() {
    Expire();
    detail::Lifeline::Release(m_Lifeline);
}

const TypeInfo& Object::GetType() const {
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    if (!type) throw std::logic_error(FullTypeName() + " is not registered");
    return *type;
}

std::string Object::TypeName() const {
    return ShortNameOf(typeid(*this));
}

std::string Object::FullTypeName() const {
    return FullNameOf(typeid(*this));
}

void Object::Expire() {
    m_Destroyed = true;
    if (m_Lifeline) m_Lifeline->alive = false;
}

detail::Lifeline* Object::AcquireLifeline() const {
    static uint64_t lastId = 0;
    // The count starts at 1 for the object itself and then rises for the caller, giving 2 the
    // first time. An object already destroyed gets a dead record.
    if (!m_Lifeline) m_Lifeline = new detail::Lifeline{++lastId, 1, !m_Destroyed};
    ++m_Lifeline->holders;
    return m_Lifeline;
}

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // Stopping at the first "<" skips colons in template arguments: "a::B<c::D>" gives "B<c::D>".
    // With no colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace engine
