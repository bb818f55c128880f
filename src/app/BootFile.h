#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The `length` characters after the first `tag` in the text of the boot file, whose tabs and line breaks do
/// not count. Nothing if the tag is missing or the value is cut short.
std::optional<std::string> BootFileValue(std::string_view text, std::string_view tag, size_t length);
