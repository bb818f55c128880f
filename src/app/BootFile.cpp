/*
 * Cuts a value of fixed length out of the boot file's text, counting characters instead of UTF-8
 * bytes.
 */
#include "app/BootFile.h"

#include "engine/base/Text.h"

std::optional<std::string> BootFileValue(std::string_view text, std::string_view tag, size_t length) {
    std::u32string characters = engine::ToUtf32(text);
    std::erase_if(characters, [](char32_t c) { return c == U'\t' || c == U'\n' || c == U'\r'; });
    const size_t found = characters.find(engine::ToUtf32(tag));
    // "<app_version>" at position 0 with 8 characters needs 0 + 13 + 8 = 21.
    if (found == characters.npos || characters.size() < found + tag.size() + length) return std::nullopt;
    return engine::ToUtf8(characters.substr(found + tag.size(), length));
}
