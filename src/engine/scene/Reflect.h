/*
 * Builds the descriptions through which generic code reads, copies and calls into a class it does
 * not know. TypeOf makes one TypeInfo per class and hands it to a Type, whose constructor finds
 * out what the class offers and runs its Reflect, which stores accessors in the TypeInfo. These
 * take untyped pointers and cast them back unchecked, so an object must be used with the
 * description of its own class. For methods, ReadArgument turns Data into an Argument and
 * FromArgument turns that into the parameter.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <tuple>

#include "engine/scene/Codec.h"

namespace engine {
namespace detail {

// How many numbers a value is split into for channel access. With 0, MemberAccess gives zeros and
// writes nothing.
template <class V>
constexpr int kChannels =
    std::is_arithmetic_v<V> || std::is_enum_v<V>                                        ? 1
    : std::is_same_v<V, Vector2>                                                        ? 2
    : std::is_same_v<V, Vector3>                                                        ? 3
    : std::is_same_v<V, Vector4> || std::is_same_v<V, Color> || std::is_same_v<V, Rect> ? 4
                                                                                        : 0;

template <class V>
V FromNumber(double number) {
    if constexpr (std::is_floating_point_v<V>) {
        return static_cast<V>(number);
    } else {
        // Rounds to the nearest, halves away from zero: 2.5 gives 3, where a plain cast would give
        // 2. For a boolean, 0.4 is false and 0.5 is true.
        return static_cast<V>(std::llround(number));
    }
}

/// A field that is a data member; `place` is the member itself.
template <class V>
class MemberAccess : public FieldAccess {
public:
    void Read(void* place, const Data& data, LoadContext& context) const override {
        ReadValue(*static_cast<V*>(place), data, context);
    }
    void Copy(void* to, const void* from, const CloneMap& clones) const override {
        if (to != from) *static_cast<V*>(to) = *static_cast<const V*>(from);
        // Done even when both places are the same, so a value can be remapped where it stands.
        RemapValue(*static_cast<V*>(to), clones);
    }
    int ChannelCount() const override { return kChannels<V>; }
    bool IsDiscrete() const override { return std::is_integral_v<V> || std::is_enum_v<V>; }

    Vector4 GetChannels([[maybe_unused]] const void* place) const override {
        Vector4 values(0.0f);
        if constexpr (kChannels<V> == 1) {
            values.x = static_cast<float>(*static_cast<const V*>(place));
        } else if constexpr (kChannels<V> > 1) {
            for (int i = 0; i < kChannels<V>; ++i) values[i] = static_cast<const float*>(place)[i];
        }
        return values;
    }
    void SetChannels([[maybe_unused]] void* place, [[maybe_unused]] Vector4 values) const override {
        if constexpr (kChannels<V> == 1) {
            *static_cast<V*>(place) = FromNumber<V>(values.x);
        } else if constexpr (kChannels<V> > 1) {
            for (int i = 0; i < kChannels<V>; ++i) static_cast<float*>(place)[i] = values[i];
        }
    }

    // One accessor serves all fields of type V, as it holds no state. The pointer is given without
    // an owner, so nothing tries to delete the static.
    static std::shared_ptr<const FieldAccess> Shared() {
        static const MemberAccess access;
        return {std::shared_ptr<void>(), &access};
    }
};

/// A field behind a getter and a setter; `place` is the object.
template <class V>
class PropertyAccess final : public MemberAccess<V> {
public:
    using Member = MemberAccess<V>;

    PropertyAccess(std::function<V(const void*)> get, std::function<void(void*, V)> set)
        : m_Get(std::move(get)), m_Set(std::move(set)) {}

    void Read(void* place, const Data& data, LoadContext& context) const override {
        // Starting from the present value keeps whatever ReadValue leaves alone, and the setter
        // runs once, with the finished value.
        V value = m_Get(place);
        Member::Read(&value, data, context);
        m_Set(place, std::move(value));
    }
    void Copy(void* to, const void* from, const CloneMap& clones) const override {
        V value = m_Get(from);
        RemapValue(value, clones);
        m_Set(to, std::move(value));
    }
    Vector4 GetChannels(const void* place) const override {
        const V value = m_Get(place);
        return Member::GetChannels(&value);
    }
    void SetChannels(void* place, Vector4 values) const override {
        V value = m_Get(place);
        Member::SetChannels(&value, values);
        m_Set(place, std::move(value));
    }

private:
    std::function<V(const void*)> m_Get;
    std::function<void(void*, V)> m_Set;
};

/// A parameter is a number, boolean, enumeration, text, Vector2, Ref or pointer to an Object.
template <class P>
Argument ToArgument(const P& value) {
    // Numbers, booleans and enumerations all travel as a double. Text is copied and an object is
    // held weakly, so the argument may outlive what it came from.
    if constexpr (kChannels<P> == 1) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<P, Vector2>) {
        return value;
    } else if constexpr (std::is_convertible_v<P, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_convertible_v<P, Object*>) {
        return Ref<Object>(static_cast<Object*>(value));
    } else {
        return {};
    }
}

// A mismatch is not reported: an argument that is missing or of another kind gives P{}, such as 0,
// empty text or null. get_if accepts the null pointer of a missing argument.
template <class P>
P FromArgument(std::span<const Argument> arguments, size_t index) {
    const Argument* argument = index < arguments.size() ? &arguments[index] : nullptr;
    if constexpr (kChannels<P> == 1) {
        if (const auto* number = std::get_if<double>(argument)) return FromNumber<P>(*number);
    } else if constexpr (std::is_same_v<P, Vector2>) {
        if (const auto* vector = std::get_if<Vector2>(argument)) return *vector;
    } else if constexpr (std::is_convertible_v<P, std::string_view>) {
        // A string_view parameter looks into the argument's own text, so the arguments must
        // outlive the call.
        if (const auto* text = std::get_if<std::string>(argument)) return P(*text);
    } else if (const auto* object = std::get_if<Ref<Object>>(argument)) {
        // The decltype gives T* for both T* and Ref<T>. An object that is destroyed or of another
        // class arrives as null.
        return dynamic_cast<decltype(&*std::declval<P>())>(object->Get());
    }
    return P{};
}

template <class P>
Argument ReadArgument(const Data& data, LoadContext& context) {
    if constexpr (std::is_convertible_v<P, std::string_view>) {
        return data.Text();
    } else if constexpr (std::is_pointer_v<P>) {
        return ToArgument(ReadAs<Ref<std::remove_cvref_t<std::remove_pointer_t<P>>>>(data, context));
    } else {
        return ToArgument(ReadAs<P>(data, context));
    }
}

// Used only inside decltype, so it needs no body. &T::Reflect may be inherited; its parameter
// tells which class it was written for.
template <class Owner>
Owner* ReflectOwner(void (*)(Type<Owner>&));

}  // namespace detail

/// A class's description of its stored fields and of the methods that data may call:
///
///     void Spinner::Reflect(engine::Type<Spinner>& type) {
///         type.Base<Widget>();   // Not needed for Component itself.
///         type.Field("m_Interval", &Spinner::m_Interval);
///         type.Property("speed", &Spinner::Speed, &Spinner::SetSpeed);
///         type.Method("OnClick_Reverse", &Spinner::OnClick_Reverse);
///         type.Method("Nudge", +[](Spinner& self, int notches) { self.Turn(notches, false); });
///     }
///
/// A class without a Reflect of its own is described by its base's.
template <class T>
class Type {
public:
    /// Takes over the fields and methods of a base class, which must not be virtual.
    template <class B>
    void Base() {
        // Only the addresses are used: nothing is constructed in the storage.
        alignas(T) static std::byte storage[sizeof(T)];
        T* const derived = reinterpret_cast<T*>(storage);
        const B* const base = derived;
        // The last argument is the distance in bytes from the start of T to its B part, 0 when B
        // lies at the front.
        m_Info.Inherit(TypeOf<B>(), reinterpret_cast<intptr_t>(base) - reinterpret_cast<intptr_t>(derived));
    }

    // C may be a base of T; converting to a member of T makes the offset count from the start of
    // T.
    template <class V, class C>
    void Field(std::string_view name, V C::*member) {
        // A pointer to a data member is represented as the member's offset.
        const auto offset = std::bit_cast<ptrdiff_t>(static_cast<V T::*>(member));
        m_Info.AddField(name, offset, detail::MemberAccess<V>::Shared());
    }

    /// The setter is also called while the object is loaded or cloned, before it wakes.
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        // The offset is 0 because PropertyAccess wants the object itself, not a place inside it.
        m_Info.AddField(
            name, 0,
            std::make_shared<detail::PropertyAccess<V>>(
                [get](const void* self) -> V { return std::invoke(get, *static_cast<const T*>(self)); },
                [set](void* self, V v) { std::invoke(set, *static_cast<T*>(self), std::move(v)); }));
    }

    template <class R, class C, class... P>
    void Method(std::string_view name, R (C::*method)(P...)) {
        // Dropping const and & lets FromArgument return a value: a const std::string& parameter is
        // handled as std::string.
        AddMethod<std::remove_cvref_t<P>...>(name, method, std::index_sequence_for<P...>());
    }
    template <class R, class C, class... P>
    void Method(std::string_view name, R (C::*method)(P...) const) {
        AddMethod<std::remove_cvref_t<P>...>(name, method, std::index_sequence_for<P...>());
    }
    /// For overloads and default arguments.
    template <class R, class... P>
    void Method(std::string_view name, R (*function)(T&, P...)) {
        // A lambda needs a leading + because deduction does not see through its conversion to a
        // function pointer.
        AddMethod<std::remove_cvref_t<P>...>(name, function, std::index_sequence_for<P...>());
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Type(TypeInfo& info) : m_Info(info) {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.m_Create = []() -> Object* { return new T(); };
        }
        if constexpr (requires(const Data& data, LoadContext& context) {
                          std::declval<T&>().ReadData(data, context);
                      }) {
            info.m_Read = [](void* self, const Data& data, LoadContext& context) {
                static_cast<T*>(self)->ReadData(data, context);
            };
        }
        if constexpr (requires { &T::Reflect; }) {
            using Owner = std::remove_pointer_t<decltype(detail::ReflectOwner(&T::Reflect))>;
            if constexpr (std::is_same_v<Owner, T>) {
                if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
                    // The conditional makes Component depend on T, so it is looked into only when
                    // the template is instantiated.
                    Base<std::conditional_t<true, Component, T>>();
                }
                T::Reflect(*this);
            } else {
                // An inherited Reflect takes the Type of its own class and cannot be called with
                // this one, so that class's description is taken over instead.
                Base<Owner>();
            }
        }
    }

    template <class... P, class Callable, size_t... I>
    void AddMethod(std::string_view name, Callable callable, std::index_sequence<I...>) {
        m_Info.AddMethod(name, {&detail::ReadArgument<P>...},
                         [callable](void* self, [[maybe_unused]] std::span<const Argument> arguments) {
                             std::invoke(callable, *static_cast<T*>(self),
                                         detail::FromArgument<P>(arguments, I)...);
                         });
    }

    TypeInfo& m_Info;
};

template <class T>
const TypeInfo& TypeOf() {
    // Both statics are built once, on first use and in this order, since `description` fills
    // `info`. A Reflect must not call TypeOf for its own class: that would re-enter the
    // initialisation of `description`, which is undefined.
    static TypeInfo info(typeid(T));
    [[maybe_unused]] static const Type<T> description(info);
    return info;
}

/// Lets data name these classes, by their names without namespaces.
template <class... T>
void RegisterTypes() {
    (TypeOf<T>().Register(), ...);
}

}  // namespace engine
