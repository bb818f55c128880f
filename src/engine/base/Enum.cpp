/*
 * Builds the name tables of enumerations and searches them from front to back. FromSignature reads
 * members out of the template arguments that the compiler spelled out, while FromList pairs a
 * written list of names with values. Both cut their text with SplitArguments and keep only what
 * follows the last colon of a name.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

std::string Unqualified(std::string_view name) {
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return std::string(name.substr(name.rfind(':') + 1));
}

/// Splits at the commas that stand outside all brackets.
std::vector<std::string_view> SplitArguments(std::string_view list) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        // An imagined comma after the end closes the last argument.
        const char c = i < list.size() ? list[i] : ',';
        depth += (c == '<' || c == '(') - (c == '>' || c == ')');
        if (c != ',' || depth != 0) continue;
        arguments.push_back(Trim(list.substr(start, i - start)));
        start = i + 1;
    }
    return arguments;
}

}  // namespace

std::optional<int64_t> EnumInfo::ValueOf(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return member.value;
    }
    return std::nullopt;
}

std::string EnumInfo::NameOf(int64_t value) const {
    for (const Member& member : members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

// The signature ends in "Values = {(Suit)-1, Suit::HEARTS, (Suit)1, ...}]"; clang writes <> for {}.
EnumInfo EnumInfo::FromSignature(std::string_view signature, int64_t firstValue) {
    // Skips "= {" here and drops "}]" below, which leaves "(Suit)-1, Suit::HEARTS, ...".
    signature.remove_prefix(signature.find("= ") + 3);
    signature.remove_suffix(2);

    EnumInfo info;
    int64_t value = firstValue;
    for (const std::string_view argument : SplitArguments(signature)) {
        const size_t castEnd = argument.rfind(')');
        // "(Suit)-1" has a number after its cast, so no member has that value, but the cast still
        // tells the type's name. "Suit::HEARTS" has no bracket, so all of it is tested and it
        // counts as a member.
        if (ParseNumber<int64_t>(argument.substr(castEnd + 1))) {
            if (info.name.empty()) info.name = Unqualified(argument.substr(1, castEnd - 1));
        } else {
            info.members.push_back({Unqualified(argument), value});
        }
        // Values without a member count too: from -1, the second argument is 0.
        ++value;
    }
    return info;
}

EnumInfo EnumInfo::FromList(std::string_view type, std::string_view names,
                            const std::vector<int64_t>& values) {
    EnumInfo info{Unqualified(type), {}};
    const std::vector<std::string_view> list = SplitArguments(names);
    // Bounded by the values, since a trailing comma in `names` yields an extra empty entry.
    for (size_t i = 0; i < values.size(); ++i) info.members.push_back({std::string(list[i]), values[i]});
    return info;
}

}  // namespace engine
