#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QelEngineBaseEditor {

/// Writes a packed string table, such as the table of asset paths, and a header that names its indexes.
class QelPartialStringPackerGenerator {
public:
    using STR_TO_KEYWORD = std::function<std::string(const std::string&)>;
    /// False leaves the constant commented out; its index stays taken.
    using KEYWORD_VALIDATION = std::function<bool(const std::string&)>;

    /// The reader keeps each length in one byte.
    static constexpr size_t kMaxStringBytes = 255;

    /// An empty file name skips that file, and an empty callback stands for its default. An existing table is
    /// overwritten but not shortened. Throws when a file cannot be written, and for a string that is too long
    /// before it writes anything.
    static bool Generate(const std::string& DefFileName, const std::string& DataFileName,
                         const std::string& ClassName, const std::vector<std::string>& StringList,
                         STR_TO_KEYWORD StrToKeyword = {}, KEYWORD_VALIDATION KeywordValidation = {});

    /// "2D/icon-a.png" gives "_2D_ICON_A_PNG".
    static std::string DefaultStrToKeyword(const std::string& text);
    static bool DefaultKeywordValidation(const std::string&) { return true; }
};

}  // namespace QelEngineBaseEditor
