/*
 * Joins paths, masks strings and converts names between snake and camel case. The path functions
 * end in AppendPath, which looks at the end of the joined result, so separators collapse across
 * the seam too. EncodeString and DecodeString share RandomSeed: both first call Initialize, which
 * alters the mask once, so that a second XOR with the same bytes undoes the first.
 */
#include "util/text/QelStringUtil.h"

#include <array>
#include <mutex>

#include "content/package/QelVariableCrasher.h"
#include "engine/base/Clocks.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace QelEngineBase {
namespace {

std::array<uint8_t, 8> RandomSeed = {0x5B, 0xC2, 0x17, 0x9E, 0x64, 0xAD, 0x38, 0xF1};

// `dir\` joined with `\x` gives "dir/x", as the separator added between them and the one that
// opens the second path both find a "/" before them. With `collapseBackslashes` off, two
// backslashes in a row stay as "//".
void AppendPath(std::string& result, std::string_view path, bool collapseBackslashes) {
    for (const char c : path) {
        const bool collapses = c == '/' || (c == '\\' && collapseBackslashes);
        if (collapses && result.ends_with(QelStringUtil::PathSeparator)) continue;
        result += c == '\\' ? QelStringUtil::PathSeparator : c;
    }
}

// Copies instead of moving: a move could carry the characters off with the result and leave Erase
// an empty buffer.
std::string TakeAndWipe(std::string& buffer) {
    std::string result = buffer;
    QelVariableCrasher::Erase(buffer);
    return result;
}

std::string SnakeToCamel(std::string_view text, bool upperFirst) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') continue;
        // A letter after "_" is upper case even at the front, so "_max_hp" gives "MaxHp" for both
        // callers.
        const bool upper = i == 0 ? upperFirst : text[i - 1] == '_';
        result += upper ? engine::ToUpper(text.substr(i, 1)) : engine::ToLower(text.substr(i, 1));
    }
    return result;
}

}  // namespace

void QelStringUtil::Initialize() {
    static std::once_flag Initialized;
    std::call_once(Initialized, [] {
        engine::Random random(engine::WallClock::Now().time_since_epoch().count());
        for (uint8_t& byte : RandomSeed) byte ^= random.Range(0, 256);
    });
}

std::string QelStringUtil::NormalizePath(std::string_view FilePath) {
    return PathCombine(FilePath, std::nullopt);
}

std::string QelStringUtil::PathCombine(std::string_view Path1, std::optional<std::string_view> Path2) {
    Initialize();
    std::string result;
    result.reserve(Path1.size() + 1 + Path2.value_or("").size());
    AppendPath(result, Path1, false);
    if (Path2) {
        AppendPath(result, "/", true);
        AppendPath(result, *Path2, true);
    }
    return result;
}

std::string QelStringUtil::PathCombineSafe(std::string_view Path1, std::optional<std::string_view> Path2) {
    std::string buffer = PathCombine(Path1, Path2);
    return TakeAndWipe(buffer);
}

std::vector<uint8_t> QelStringUtil::EncodeString(std::string_view s) {
    Initialize();
    std::vector<uint8_t> bytes;
    // Narrowing to a byte keeps the low eight bits: U+3042 would come back as U+0042, "B".
    for (const char16_t c : engine::ToUtf16(s))
        bytes.push_back(c ^ RandomSeed[bytes.size() % RandomSeed.size()]);
    return bytes;
}

std::string QelStringUtil::DecodeString(const std::vector<uint8_t>& b) {
    Initialize();
    std::string buffer;
    // A character below 256 takes at most two bytes in UTF-8, so the growing text is not moved to
    // a new allocation, which would leave the earlier one outside the wipe.
    buffer.reserve(2 * b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const char32_t c = b[i] ^ RandomSeed[i % RandomSeed.size()];
        buffer += engine::ToUtf8({&c, 1});
    }
    return TakeAndWipe(buffer);
}

std::string StringExtensions::SnakeToUpperCamel(std::string_view self) {
    return SnakeToCamel(self, true);
}

std::string StringExtensions::SnakeToLowerCamel(std::string_view self) {
    return SnakeToCamel(self, false);
}

std::string StringExtensions::CamelToSnake(std::string_view self) {
    if (self.empty()) return {};
    // The first letter counts as upper case in the tests below: "aBC" gives "abc", where a
    // lower-case "a" would have given "a_bc".
    const std::string text = engine::ToUpper(self.substr(0, 1)).append(self.substr(1));
    const auto within = [&](size_t i, char first, char last) { return text[i] >= first && text[i] <= last; };
    const auto upper = [&](size_t i) { return within(i, 'A', 'Z'); };
    const auto lower = [&](size_t i) { return within(i, 'a', 'z'); };
    const auto letter = [&](size_t i) { return upper(i) || lower(i); };
    const auto digit = [&](size_t i) { return within(i, '0', '9'); };

    std::string result(1, text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        const bool meetsNumber = (letter(i - 1) && digit(i)) || (digit(i - 1) && letter(i));
        // The last capital of a run begins a word when a small letter follows: "HPMax" gives
        // "hp_max". At the last character, i + 1 is the string's terminating zero, which is no
        // letter.
        const bool beginsWord = upper(i) && (lower(i - 1) || (upper(i - 1) && lower(i + 1)));
        if (meetsNumber || beginsWord) result += '_';
        result += text[i];
    }
    return engine::ToLower(result);
}

}  // namespace QelEngineBase
