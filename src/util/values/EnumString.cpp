/*
 * Turns text into the number of an enumeration, trying it as a number before splitting it into
 * names. Numbers travel as int64_t whatever the enumeration's own type, and EnumType brings the
 * limits of that type.
 */
#include "util/values/EnumString.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace qel {
namespace {

std::optional<int64_t> Parse(std::string_view text, const EnumType& type) {
    if (const auto number = engine::ParseNumber<uint64_t>(text)) {
        // A value above the int64_t range keeps its bits: 2^64 - 1 travels as -1, and the cast to
        // an unsigned 64-bit enumeration restores it.
        return *number <= type.max ? std::optional<int64_t>(*number) : std::nullopt;
    }
    // Text that reads as unsigned has returned above, so testing the lower limit is enough.
    if (const auto number = engine::ParseNumber<int64_t>(text))
        return *number >= type.min ? number : std::nullopt;

    int64_t combined = 0;
    for (const std::string_view name : engine::Split(text, ',')) {
        const std::optional<int64_t> value = type.info.ValueOf(engine::Trim(name));
        if (!value) return std::nullopt;
        // With A = 1 and C = 4, "A, C" gives 5; one unknown name fails the whole text.
        combined |= *value;
    }
    return combined;
}

}  // namespace

bool EnumStrings::TryParse(std::string_view value, int64_t& result, const EnumType& enumType) {
    const std::optional<int64_t> parsed = Parse(engine::Trim(value), enumType);
    result = parsed.value_or(0);
    return parsed.has_value();
}

int64_t EnumStrings::ParseOrWarn(std::string_view value, const EnumType& enumType) {
    int64_t result = 0;
    if (!TryParse(value, result, enumType)) {
        engine::Log::Warning("EnumString[{0}]に不明な値が指定されています [{1}]", enumType.info.name, value);
    }
    return result;
}

}  // namespace qel
