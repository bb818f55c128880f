/*
 * Packs a list of strings into a binary table and writes constants that name each string's index.
 * Generate first builds the whole table in memory, then writes the header and the table, each
 * through Write. The two belong together: a constant is the position in StringList, so reordering
 * the list changes the meaning of both files.
 */
#include "devtools/build/QelPartialStringPackerGenerator.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace QelEngineBaseEditor {
namespace {

constexpr std::string_view kMagicAndVersion = "PSP\x01";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNotice =
    "// このファイルは PartialStringPackerGenerator から出力されたファイルなので直接編集しないでください。";

void AppendUint32(engine::Bytes& bytes, size_t number) {
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

// The head holds the magic bytes, the count and the offsets, and the text follows without
// separators. For "ab" and "c" the count is 2, the offsets are 0, 2 and 3, and the data is "abc".
engine::Bytes PackTable(const std::vector<std::string>& strings) {
    engine::Bytes head(kMagicAndVersion);
    engine::Bytes data;
    AppendUint32(head, strings.size());
    for (const std::string& text : strings) {
        if (text.size() > QelPartialStringPackerGenerator::kMaxStringBytes) {
            throw std::length_error(text + ": is too long for a packed string table");
        }
        AppendUint32(head, data.size());
        data += text;
    }
    // The extra offset marks the end, so the last string's length is also the difference of two
    // offsets.
    AppendUint32(head, data.size());
    return head + data;
}

void Write(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::fstream file(path, std::ios::out | std::ios::binary | mode);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check after it covers a failed open, write and flush
    // together.
    file.close();
    if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

bool QelPartialStringPackerGenerator::Generate(const std::string& DefFileName,
                                               const std::string& DataFileName, const std::string& ClassName,
                                               const std::vector<std::string>& StringList,
                                               STR_TO_KEYWORD StrToKeyword,
                                               KEYWORD_VALIDATION KeywordValidation) {
    if (!StrToKeyword) StrToKeyword = DefaultStrToKeyword;
    if (!KeywordValidation) KeywordValidation = DefaultKeywordValidation;
    // Done before either file is opened, so a string that is too long leaves both untouched.
    const engine::Bytes table = PackTable(StringList);

    if (!DefFileName.empty()) {
        std::string header = fmt::format("{}{}\n\nnamespace {} {{\n\n", kByteOrderMark, kNotice, ClassName);
        for (size_t index = 0; index < StringList.size(); ++index) {
            const std::string keyword = StrToKeyword(StringList[index]);
            if (!KeywordValidation(keyword)) header += "//";
            header += fmt::format("\tinline constexpr int {}\t= {};\n", keyword, index);
        }
        Write(DefFileName, header + "\n}\n\n", std::ios::trunc);
    }
    if (!DataFileName.empty()) {
        // Adding the in mode keeps the old contents but fails for a missing file, so a new file is
        // opened with trunc instead.
        Write(DataFileName, table, std::filesystem::exists(DataFileName) ? std::ios::in : std::ios::trunc);
    }
    return true;
}

std::string QelPartialStringPackerGenerator::DefaultStrToKeyword(const std::string& text) {
    // The underscore in front keeps a text such as "2D" from starting with a digit, which no C++
    // name may do.
    std::string keyword = "_" + engine::ToUpper(text);
    std::ranges::replace_if(
        keyword, [](char c) { return c == '.' || c == '/' || c == '-'; }, '_');
    return keyword;
}

}  // namespace QelEngineBaseEditor
