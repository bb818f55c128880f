/*
 * Chooses at compile time how a value is filled from data and how the object references inside it
 * are redirected in a clone. ReadValue, ReadAs and RemapValue hand each value to the Codec for its
 * type. The codecs of containers call these functions again for their elements, so a vector of
 * optional references needs no code of its own. Types without a specialisation fall to the primary
 * template, whose tests run in a fixed order.
 */
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/Enum.h"
#include "engine/scene/LoadContext.h"

// How a field of each C++ type is read from data, and how its references are remapped in a clone.
// A class that is written in a form of its own has a public `void ReadData(const Data&, LoadContext&)`, and,
// if it holds references outside reflected fields, `void Remap(const CloneMap&)`.
namespace engine {

template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Data& data, LoadContext& context) {
    Codec<T>::Read(value, data, context);
}

template <class T>
T ReadAs(const Data& data, LoadContext& context) {
    // T needs a default constructor, and whatever its reader leaves untouched keeps the default.
    T value{};
    ReadValue(value, data, context);
    return value;
}

template <class T>
void RemapValue(T& value, const CloneMap& clones) {
    // A codec without Remap, such as the one for shared_ptr, makes this an empty function, so the
    // value stays as it was copied.
    if constexpr (requires { Codec<T>::Remap(value, clones); }) Codec<T>::Remap(value, clones);
}

namespace detail {

void ReadPlain(bool& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(double& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Vector2& value, const Data& data);
void ReadPlain(Vector3& value, const Data& data);
void ReadPlain(Vector4& value, const Data& data);
void ReadPlain(Vector2Int& value, const Data& data);
void ReadPlain(Quaternion& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
void ReadPlain(Color32& value, const Data& data);
void ReadPlain(Rect& value, const Data& data);
void ReadPlain(Data& value, const Data& data);
int64_t ReadEnum(const EnumInfo& info, const Data& data);

// The overloads take non-const references, so no numeric conversion applies: an int matches none
// of them. The qualified name finds only overloads declared above this point, so a new one must be
// declared there too.
template <class T>
concept Plain = requires(T& value, const Data& data) {
    detail::ReadPlain(value, data);
};

// Carries T into a lookup as an ordinary function. A null object gives false.
template <class T>
bool IsA(Object* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

}  // namespace detail

/// Plain values, enumerations by name or number, and records with Reflect or ReadData.
template <class T>
struct Codec {
    static void Read(T& value, const Data& data, LoadContext& context) {
        // The order matters. A type's own ReadData wins over the other forms, and bool, which also
        // counts as integral, has to be caught by Plain before the integer branch.
        if constexpr (requires { value.ReadData(data, context); }) {
            value.ReadData(data, context);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(detail::ReadEnum(EnumOf<T>(), data));
        } else if constexpr (detail::Plain<T>) {
            detail::ReadPlain(value, data);
        } else if constexpr (std::is_integral_v<T>) {
            // The check comes before the cast, which would wrap silently: 300 for a uint8_t fails
            // here instead of becoming 44.
            if (!std::in_range<T>(data.Integer())) data.Fail(data.Text() + " is out of range");
            value = static_cast<T>(data.Integer());
        } else {
            static_assert(
                requires { &T::Reflect; }, "a stored record needs Reflect or ReadData");
            TypeOf<T>().ReadFields(&value, data, context);
        }
    }

    static void Remap(T& value, const CloneMap& clones) {
        if constexpr (requires { value.Remap(clones); }) {
            value.Remap(clones);
        } else if constexpr (requires { &T::Reflect; }) {
            // Source and destination are the same record, so its fields are remapped in place.
            TypeOf<T>().CopyFields(&value, &value, clones);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, LoadContext& context) {
        value =
            data.IsNull() ? nullptr : dynamic_cast<T*>(&context.FindObject(data, detail::IsA<T>, typeid(T)));
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) { clones.Remap(value); }
};

/// An asset by its path, or an object written in place. Clones share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, LoadContext& context) {
        using Mutable = std::remove_const_t<T>;
        if (data.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            value = std::dynamic_pointer_cast<T>(context.ReadShared(data, detail::IsA<T>, TypeOf<Mutable>()));
        } else {
            // Built as a non-const object so that it can be filled; the assignment adds the const
            // again. Two fields with equal data get separate objects.
            value = std::make_shared<Mutable>(ReadAs<Mutable>(data, context));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, LoadContext& context) {
        value = data.IsNull() ? std::nullopt : std::optional(ReadAs<T>(data, context));
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) RemapValue(*value, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Data& data, LoadContext& context) {
        // The data replaces the list, so items from a constructor do not remain.
        value.clear();
        for (const Data& item : data.Items()) value.push_back(ReadAs<T>(item, context));
    }
    static void Remap(std::vector<T>& value, const CloneMap& clones) {
        // Numbers hold no references, so long lists of them are not walked. This also keeps out
        // vector<bool>, whose items cannot bind to T&.
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& item : value) RemapValue(item, clones);
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& value, const Data& data, LoadContext& context) {
        // The count must match exactly, as an array can neither grow nor mark items as missing.
        if (data.Items().size() != N) data.Fail("expected " + std::to_string(N) + " items");
        for (size_t i = 0; i < N; ++i) ReadValue(value[i], data.Items()[i], context);
    }
    static void Remap(std::array<T, N>& value, const CloneMap& clones) {
        for (T& item : value) RemapValue(item, clones);
    }
};

template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    static void Read(std::map<K, V, Less>& value, const Data& data, LoadContext& context) {
        value.clear();
        for (const Data& member : data.Members()) {
            // If two keys read as equal, the first entry stays, because emplace does not
            // overwrite.
            value.emplace(ReadAs<K>(member.KeyAsValue(), context), ReadAs<V>(member, context));
        }
    }
    static void Remap(std::map<K, V, Less>& value, const CloneMap& clones) {
        // Keys are const inside a map, since changing one could break its order, so only the
        // values are remapped.
        for (auto& entry : value) RemapValue(entry.second, clones);
    }
};

}  // namespace engine
