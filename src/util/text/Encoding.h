#pragma once

#include <string>
#include <string_view>

#include "engine/base/Files.h"

/// A text encoding, by its iconv name.
struct Encoding {
    /// What has no code in the encoding becomes "?".
    engine::Bytes GetBytes(std::string_view text) const;
    /// Gives UTF-8; what cannot be decoded becomes "?".
    std::string GetString(std::string_view bytes) const;

    /// The encoding that a leading byte-order mark selects, or null.
    static const Encoding* FromMark(std::string_view bytes);

    static const Encoding UTF8, UTF16LE, UTF16BE, UTF32LE, UTF32BE, ShiftJIS;

    const char* name;
    std::string_view byteOrderMark;
};
