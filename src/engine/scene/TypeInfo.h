#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

// What the engine knows of a class at run time. Classes describe themselves with Reflect.h.
namespace engine {

class CloneMap;
class Component;
class Data;
class LoadContext;
template <class T>
class Type;

/// A value passed to a method that data calls. Booleans and enumerations travel as numbers.
using Argument = std::variant<std::monostate, double, std::string, Vector2, Ref<Object>>;

/// Reads and writes one kind of field. A number, boolean or enumeration has one channel, and a vector or
/// colour one for each of its numbers; animation works on channels.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void Read(void* place, const Data& data, LoadContext& context) const = 0;
    virtual void Copy(void* to, const void* from, const CloneMap& clones) const = 0;
    virtual int ChannelCount() const = 0;
    /// Whether the channels take only whole values, and so should not be interpolated.
    virtual bool IsDiscrete() const = 0;
    virtual Vector4 GetChannels(const void* place) const = 0;
    virtual void SetChannels(void* place, Vector4 values) const = 0;
};

/// `object` is always the address of a whole object of the described class; see AddressOf.
struct FieldInfo {
    std::string name;
    ptrdiff_t offset;
    std::shared_ptr<const FieldAccess> access;

    void* Place(void* object) const { return static_cast<char*>(object) + offset; }
};

struct MethodInfo {
    using ArgumentReader = Argument (*)(const Data&, LoadContext&);

    std::string name;
    ptrdiff_t offset;
    std::vector<ArgumentReader> parameters;
    std::function<void(void*, std::span<const Argument>)> call;

    /// Missing arguments are zero, empty or null; surplus ones are ignored.
    void Invoke(Object& target, std::span<const Argument> arguments = {}) const;
};

inline void* AddressOf(Object& object) {
    return dynamic_cast<void*>(&object);
}

class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    /// A registered type, or null.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Lets data name the type. Doing so again is harmless; two types of one name are an error.
    void Register(std::string_view alias = {}) const;

    /// Without namespaces.
    const std::string& Name() const { return m_Name; }
    /// Whether this type or one of the bases it declared has that name.
    bool IsNamed(std::string_view name) const;
    /// Null for a type that is abstract or no Object.
    std::unique_ptr<Object> Create() const {
        return std::unique_ptr<Object>(m_Create ? m_Create() : nullptr);
    }

    const std::vector<FieldInfo>& Fields() const { return m_Fields; }
    /// A derived class's member hides its base's.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Through the class's ReadData if it has one, or else as ReadFields.
    void Read(void* object, const Data& data, LoadContext& context) const;
    /// Fills the fields that the map names. Any other key, unless `ignored`, is a DataError.
    void ReadFields(void* object, const Data& data, LoadContext& context,
                    std::initializer_list<std::string_view> ignored = {}) const;
    void CopyFields(void* to, const void* from, const CloneMap& clones) const;

private:
    template <class>
    friend class Type;

    void Inherit(const TypeInfo& base, ptrdiff_t offset);
    void AddField(std::string_view name, ptrdiff_t offset, std::shared_ptr<const FieldAccess> access);
    void AddMethod(std::string_view name, std::initializer_list<MethodInfo::ArgumentReader> parameters,
                   std::function<void(void*, std::span<const Argument>)> call);

    std::string m_Name;
    std::vector<const TypeInfo*> m_Bases;
    std::vector<FieldInfo> m_Fields;
    std::vector<MethodInfo> m_Methods;
    Object* (*m_Create)() = nullptr;
    void (*m_Read)(void*, const Data&, LoadContext&) = nullptr;
};

/// Defined in Reflect.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
