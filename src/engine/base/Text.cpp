/*
 * Converts between UTF-8, UTF-16 and UTF-32 and offers small helpers for splitting, trimming,
 * replacing and changing case. The conversions between UTF-8 and UTF-16 go through UTF-32, so
 * malformed input is replaced in just two places: TakeCharacter when decoding and the UTF-32 form
 * of ToUtf8 when encoding.
 */
#include "engine/base/Text.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Removes one character from the front of `text`, which must not be empty. On malformed input only
// the lead byte is gone, so the bytes after it are examined afresh and a valid character among
// them survives.
char32_t TakeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length of the sequence: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one, which gives 0 and is refused.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    // Keeps the payload bits of the lead byte: with two bytes following, the mask is 0x0F.
    char32_t c = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses a character spelled with more bytes than it needs: C0 AF would decode to 0x2F, which
    // is below 0x80.
    if (c < kSmallest[following] || c > 0x10FFFF || IsSurrogate(c)) return kReplacement;
    text.remove_prefix(following);
    return c;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of a multi-byte character are all 0x80 or above, so they never fall in this
        // range.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t c : ToUtf32(text)) {
        if (c < 0x10000) {
            result += static_cast<char16_t>(c);
        } else {
            // U+1F600 becomes D83D DE00. The lower half needs no subtraction, because 0x10000 has
            // no bits among the lowest ten.
            result += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) {
        if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacement;
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
        // The lead byte takes the highest bits and each later byte the next six: U+20AC becomes E2
        // 82 AC.
        result += static_cast<char>(kLead[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a high surrogate with the low one right after it and skips the latter. A lone half
        // passes through unchanged, and the call at the end replaces it.
        if ((c & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            c = 0x10000 + ((c & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        characters += c;
    }
    return ToUtf8(characters);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b". A text without the separator, even an empty one, gives one
    // piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever without using up any text, so it leaves the text
    // as it is. Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

}  // namespace engine
