#pragma once

#include <limits>

#include "engine/scene/Reflect.h"

namespace qel {

/// An enumeration as the name parser sees it.
struct EnumType {
    template <class T>
    static EnumType Of() {
        using Limits = std::numeric_limits<std::underlying_type_t<T>>;
        return {engine::EnumOf<T>(), Limits::min(), Limits::max()};
    }

    const engine::EnumInfo& info;
    int64_t min;
    uint64_t max;
};

/// Reads a decimal number, or member names joined by "," whose values are ORed. A failure gives 0 and false.
class EnumStrings {
public:
    static bool TryParse(std::string_view value, int64_t& result, const EnumType& enumType);

    template <class T>
    static bool TryParse(std::string_view value, T& result) {
        int64_t number = 0;
        const bool parsed = TryParse(value, number, EnumType::Of<T>());
        result = static_cast<T>(number);
        return parsed;
    }

    static int64_t ParseOrWarn(std::string_view value, const EnumType& enumType);
};

/// An enumeration value stored by its name, so that data survives a renumbering: `{m_Str: Atk01}`.
template <class T>
class EnumString {
public:
    static void Reflect(engine::Type<EnumString>& type) { type.Field("m_Str", &EnumString::m_Str); }
    static EnumType GetEnumType() { return EnumType::Of<T>(); }

    /// An unknown name gives a warning and the value 0.
    T Value() const { return static_cast<T>(EnumStrings::ParseOrWarn(m_Str, GetEnumType())); }
    void SetValue(T value) { m_Str = engine::EnumName(value); }

    std::string m_Str = engine::EnumName(T{});
};

}  // namespace qel
