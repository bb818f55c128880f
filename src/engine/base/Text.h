#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8 unless its type says otherwise.
namespace engine {

/// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// Keeps empty pieces. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Removes ASCII white space from both ends.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These change ASCII letters only, whatever the locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Reads the whole text as a decimal number in range, whatever the locale. One leading "+" is allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace engine
