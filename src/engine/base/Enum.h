#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of an enumeration's members.
struct EnumInfo {
    struct Member {
        std::string name;
        int64_t value;
    };

    std::string name;  ///< Without namespaces and classes.
    std::vector<Member> members;

    std::optional<int64_t> ValueOf(std::string_view memberName) const;
    /// The first member of that value, or else the number in decimal.
    std::string NameOf(int64_t value) const;

    static EnumInfo FromSignature(std::string_view signature, int64_t firstValue);
    static EnumInfo FromList(std::string_view type, std::string_view names,
                             const std::vector<int64_t>& values);
};

/// Equality and hash of an enumeration that keys a map: both are its value.
template <class E>
struct EnumKeyCompare {
    bool operator()(E left, E right) const { return left == right; }
    size_t operator()(E value) const { return std::hash<E>()(value); }
};

namespace detail {

// The compiler spells out the template arguments, and so names each value that is a member.
template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class E, int First, int... Steps>
EnumInfo ScanEnum(std::integer_sequence<int, Steps...>) {
    return EnumInfo::FromSignature(SignatureWith<static_cast<E>(First + Steps)...>(), First);
}

template <class E>
EnumInfo ListEnum(std::string_view type, std::string_view names, std::initializer_list<E> members) {
    std::vector<int64_t> values;
    for (const E member : members) values.push_back(static_cast<int64_t>(member));
    return EnumInfo::FromList(type, names, values);
}

}  // namespace detail

/// Members with values from -1 to 126 are found without any declaration, in value order. An enumeration with
/// other values, or with two names for one value, needs ENGINE_ENUM_NAMES.
template <class E>
const EnumInfo& EnumOf() {
    static const EnumInfo info = [] {
        if constexpr (requires { DescribeEnum(E{}); }) {
            return DescribeEnum(E{});
        } else {
            constexpr int first = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
            return detail::ScanEnum<E, first>(std::make_integer_sequence<int, 128>());
        }
    }();
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

/// Matches a member's exact name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

/// Lists an enumeration's members by hand. Write it in the enumeration's namespace, outside any class.
#define ENGINE_ENUM_NAMES(Enumeration, ...)                                                        \
    inline ::engine::EnumInfo DescribeEnum(Enumeration) {                                          \
        using enum Enumeration;                                                                    \
        return ::engine::detail::ListEnum<Enumeration>(#Enumeration, #__VA_ARGS__, {__VA_ARGS__}); \
    }
