/*
 * Holds the registry of described types, and reads, copies and calls their members by name. Each
 * member is an offset from the start of the whole object plus an accessor or a call. A base's
 * members are copied into the derived type's own lists with shifted offsets, so a lookup or copy
 * walks one flat list. Since a later member replaces an earlier one of the same name, bases must
 * be inherited before the class adds its own members.
 */
#include "engine/scene/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Data.h"

namespace engine {
namespace {

// Every TypeInfo enters `described` when constructed, but `named` holds only those that were
// registered. The transparent std::less<> allows a lookup by string_view without building a
// string.
struct Registry {
    std::unordered_map<std::type_index, const TypeInfo*> described;
    std::map<std::string, const TypeInfo*, std::less<>> named;
};

// A static inside the function is built at first use, so types may be described during static
// initialisation, in whatever order.
Registry& Types() {
    static Registry registry;
    return registry;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
void AddOrReplace(std::vector<Member>& members, Member member, ptrdiff_t baseOffset = 0) {
    // A member at 8 in a base that itself lies at 16 in the derived class ends up at 24.
    member.offset += baseOffset;
    // A replaced member keeps its place in the list, so a hiding field is read and copied where
    // the base's stood.
    const auto found = std::ranges::find(members, member.name, &Member::name);
    (found == members.end() ? members.emplace_back() : *found) = std::move(member);
}

}  // namespace

// The call expects the address of the class that declared the method. The offset leads there from
// the whole object, and is nonzero only where a base lies further in.
void MethodInfo::Invoke(Object& target, std::span<const Argument> arguments) const {
    call(static_cast<char*>(AddressOf(target)) + offset, arguments);
}

// The registry keeps this address, so a TypeInfo must neither move nor die while types are looked
// up.
TypeInfo::TypeInfo(const std::type_info& type) : m_Name(ShortNameOf(type)) {
    Types().described[type] = this;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().named.find(name);
    return found == Types().named.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().described.find(type);
    return found == Types().described.end() ? nullptr : found->second;
}

void TypeInfo::Register(std::string_view alias) const {
    // emplace leaves an existing entry alone, so the check below sees who owns the name.
    const auto [entry, isNew] = Types().named.emplace(alias.empty() ? m_Name : alias, this);
    if (entry->second != this) throw std::logic_error("two types are registered as " + entry->first);
}

// Accepts the short name as well as a registered alias, then asks the bases in turn, however deep.
bool TypeInfo::IsNamed(std::string_view name) const {
    return m_Name == name || Find(name) == this ||
           std::ranges::any_of(m_Bases, [name](const TypeInfo* base) { return base->IsNamed(name); });
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(m_Fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(m_Methods, name);
}

void TypeInfo::Read(void* object, const Data& data, LoadContext& context) const {
    if (m_Read) {
        m_Read(object, data, context);
    } else {
        ReadFields(object, data, context);
    }
}

// Walks the data rather than the fields, so a field that the data leaves out keeps its value.
void TypeInfo::ReadFields(void* object, const Data& data, LoadContext& context,
                          std::initializer_list<std::string_view> ignored) const {
    for (const Data& member : data.Members()) {
        if (std::ranges::find(ignored, member.Key()) != ignored.end()) continue;
        const FieldInfo* field = FindField(member.Key());
        if (!field) member.Fail(fmt::format("{} has no field \"{}\"", m_Name, member.Key()));
        field->access->Read(field->Place(object), member, context);
    }
}

// Both objects must be whole objects of exactly this type, as the same offsets serve for both.
void TypeInfo::CopyFields(void* to, const void* from, const CloneMap& clones) const {
    for (const FieldInfo& field : m_Fields) {
        field.access->Copy(field.Place(to), static_cast<const char*>(from) + field.offset, clones);
    }
}

// Copies what the base has at this moment; members added to the base afterwards do not reach this
// type.
void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
    m_Bases.push_back(&base);
    for (const FieldInfo& field : base.m_Fields) AddOrReplace(m_Fields, field, offset);
    for (const MethodInfo& method : base.m_Methods) AddOrReplace(m_Methods, method, offset);
}

void TypeInfo::AddField(std::string_view name, ptrdiff_t offset, std::shared_ptr<const FieldAccess> access) {
    AddOrReplace(m_Fields, {std::string(name), offset, std::move(access)});
}

void TypeInfo::AddMethod(std::string_view name, std::initializer_list<MethodInfo::ArgumentReader> parameters,
                         std::function<void(void*, std::span<const Argument>)> call) {
    // The offset is 0 because the call takes the declaring class's own address; Inherit adds the
    // shift for derived classes.
    AddOrReplace(m_Methods, {std::string(name), 0, parameters, std::move(call)});
}

}  // namespace engine
