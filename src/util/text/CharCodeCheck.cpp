/*
 * Tests and strips texts with two regular expressions put together from fragments. Both describe
 * unwanted characters, the allowed set as a negated class, so one search and one removal serve
 * both. A change to a set drops its compiled expression, and the next check, removal or Cache call
 * builds it again.
 */
#include "util/text/CharCodeCheck.h"

#include <regex>

#include "core/QelMath.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

// The order must follow CHAR_CODE_TYPE, whose value is the index. The assertion below checks only
// the count.
constexpr const char* m_CharCodeTypeRegexpStringList[] = {
    "0-9", "０-９", "A-Za-z", "Ａ-Ｚａ-ｚ", "\u3040-\u309F", "゠-ヿ", "\u4E00-\u9FFF",
};
static_assert(std::size(m_CharCodeTypeRegexpStringList) == CharCodeCheck::CHAR_CODE_TYPE_NUM);

/// One wide character for each 16-bit unit.
std::wstring Widen(std::u16string_view text) {
    // A character above U+FFFF becomes two surrogate units, each matched on its own.
    return {text.begin(), text.end()};
}

}  // namespace

// The header only declares this type, so code that includes it does not pull in <regex>.
struct CharCodeCheck::CharacterClass::Expression : std::wregex {
    using std::wregex::wregex;
};

std::string CharCodeCheck::ToRegexpString(CHAR_CODE_TYPE type) {
    const int index = static_cast<int>(type);
    if (QelEngineBase::QelMath::IsOhs(index, 0, CHAR_CODE_TYPE_NUM))
        return m_CharCodeTypeRegexpStringList[index];
    engine::Log::Error("Error!! タイプ範囲外");
    return {};
}

void CharCodeCheck::AddMatchCharCode(std::string_view regexp) {
    m_NotMatch.Add(engine::ToUtf16(regexp));
}

void CharCodeCheck::AddExcludeCharCode(std::string_view regexp) {
    m_Exclude.Add(engine::ToUtf16(regexp));
}

void CharCodeCheck::ClearList() {
    ClearMatchList();
    ClearExcludeList();
}

std::string CharCodeCheck::RemoveInvalidChar(std::string_view checkString) {
    return RemoveExcludeChar(RemoveNotMatchChar(checkString));
}

void CharCodeCheck::CharacterClass::Add(std::u16string_view fragment) {
    m_Fragments += fragment;
    m_Expression = nullptr;
}

void CharCodeCheck::CharacterClass::AddRange(char16_t begin, char16_t end) {
    const std::u16string range{begin, u'-', end};
    // Equal ends are refused too; a single character has its own overload.
    if (begin < end) return Add(range);
    engine::Log::Error("begin < end ではありません。[{}]", engine::ToUtf8(range));
}

void CharCodeCheck::CharacterClass::Clear() {
    m_Fragments.clear();
    m_Expression = nullptr;
}

void CharCodeCheck::CharacterClass::Cache() {
    // An empty set stays without an expression, which the callers take as nothing to find or
    // remove.
    if (m_Expression || m_Fragments.empty()) return;
    // In the allowed set, "0-9" and "A-Za-z" become "[^0-9A-Za-z]". A malformed fragment throws
    // std::regex_error here, not when it is added.
    m_Expression = std::make_shared<Expression>(Widen(m_Opening + m_Fragments + u"]"));
}

bool CharCodeCheck::CharacterClass::IsFoundIn(std::string_view text) {
    Cache();
    return m_Expression && std::regex_search(Widen(engine::ToUtf16(text)), *m_Expression);
}

std::string CharCodeCheck::CharacterClass::RemoveFrom(std::string_view text) {
    Cache();
    if (!m_Expression) return std::string(text);
    const std::wstring kept = std::regex_replace(Widen(engine::ToUtf16(text)), *m_Expression, L"");
    // Each wide character came from one 16-bit unit, so narrowing loses nothing.
    return engine::ToUtf8(std::u16string(kept.begin(), kept.end()));
}
