/*
 * Converts text between UTF-8 and other encodings through iconv. GetBytes and GetString both rest
 * on Convert, which opens a converter for the one call, feeds it the input a buffer at a time and
 * writes a substitute wherever iconv cannot go on. They differ in how far Convert steps over a bad
 * spot: one UTF-32 character when encoding, the length of an encoded "?" when decoding.
 */
#include "util/text/Encoding.h"

#include <iconv.h>

#include <system_error>

#include "engine/base/Text.h"

using namespace std::string_view_literals;

constinit const Encoding Encoding::UTF8{"UTF-8", "\xEF\xBB\xBF"};
constinit const Encoding Encoding::UTF16LE{"UTF-16LE", "\xFF\xFE"};
constinit const Encoding Encoding::UTF16BE{"UTF-16BE", "\xFE\xFF"};
// The zero bytes belong to the mark, so its length has to come from `sv`: read as a plain C
// string, this one would end after two bytes.
constinit const Encoding Encoding::UTF32LE{"UTF-32LE", "\xFF\xFE\0\0"sv};
constinit const Encoding Encoding::UTF32BE{"UTF-32BE", "\0\0\xFE\xFF"sv};
constinit const Encoding Encoding::ShiftJIS{"CP932", ""};

namespace {

/// Where the input cannot be converted, `skip` bytes of it give way to `replacement`.
std::string Convert(std::string_view input, const char* from, const char* to, size_t skip,
                    std::string_view replacement) {
    const iconv_t opened = iconv_open(to, from);
    if (reinterpret_cast<intptr_t>(opened) == -1)
        throw std::system_error(errno, std::generic_category(), "iconv");
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

    std::string output;
    char* in = const_cast<char*>(input.data());
    for (size_t inLeft = input.size(); inLeft > 0;) {
        char buffer[4096];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        // A full buffer (E2BIG) also makes iconv return -1, but then the loop just goes on with an
        // empty one.
        const bool stuck =
            iconv(opened, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG;
        output.append(buffer, out);
        if (!stuck) continue;
        output += replacement;
        in += std::min(skip, inLeft);
        // `inLeft` limits the step, so a cut-off end cannot wrap the count: the UTF-16LE bytes 41
        // 00 42 give "A?", the last step being one byte instead of two.
        inLeft -= std::min(skip, inLeft);
    }
    return output;
}

}  // namespace

engine::Bytes Encoding::GetBytes(std::string_view text) const {
    const std::u32string characters = engine::ToUtf32(text);
    const std::string_view raw(reinterpret_cast<const char*>(characters.data()),
                               characters.size() * sizeof(char32_t));
    // In UTF-32 a character that has no code is four bytes of input, whatever its length in UTF-8,
    // so it gives one "?" and not several.
    return Convert(raw, "WCHAR_T", name, sizeof(char32_t), Convert("?", "UTF-8", name, 1, ""));
}

std::string Encoding::GetString(std::string_view bytes) const {
    return Convert(bytes, name, "UTF-8", GetBytes("?").size(), "?");
}

const Encoding* Encoding::FromMark(std::string_view bytes) {
    // The mark of UTF-32LE begins with that of UTF-16LE.
    for (const Encoding* encoding : {&UTF8, &UTF32LE, &UTF32BE, &UTF16LE, &UTF16BE}) {
        if (bytes.starts_with(encoding->byteOrderMark)) return encoding;
    }
    return nullptr;
}
