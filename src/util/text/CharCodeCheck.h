#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Checks and cleans a text against a set of allowed and a set of excluded characters. A set is made of
/// fragments of a regular expression's character class, which are not escaped. An empty set has no say.
class CharCodeCheck {
public:
    enum class CHAR_CODE_TYPE { HALF_NUMBER, NUMBER, HALF_ALPHABET, ALPHABET, HIRAGANA, KATAKANA, KANJI };
    static constexpr int CHAR_CODE_TYPE_NUM = 7;

    /// Empty, with an error logged, for a type out of range.
    static std::string ToRegexpString(CHAR_CODE_TYPE type);

    /// A range whose `begin` is not below its `end` is logged and left out.
    void AddMatchCharCode(char16_t begin, char16_t end) { m_NotMatch.AddRange(begin, end); }
    void AddMatchCharCode(char16_t code) { m_NotMatch.Add({&code, 1}); }
    void AddMatchCharCode(CHAR_CODE_TYPE type) { AddMatchCharCode(ToRegexpString(type)); }
    void AddMatchCharCode(std::string_view regexp);
    void ClearMatchList() { m_NotMatch.Clear(); }
    void CacheMatchString() { m_NotMatch.Cache(); }
    /// True when no character lies outside the allowed set.
    bool CheckMatch(std::string_view str) { return !m_NotMatch.IsFoundIn(str); }
    std::string RemoveNotMatchChar(std::string_view str) { return m_NotMatch.RemoveFrom(str); }

    void AddExcludeCharCode(char16_t begin, char16_t end) { m_Exclude.AddRange(begin, end); }
    void AddExcludeCharCode(char16_t code) { m_Exclude.Add({&code, 1}); }
    void AddExcludeCharCode(CHAR_CODE_TYPE type) { AddExcludeCharCode(ToRegexpString(type)); }
    void AddExcludeCharCode(std::string_view regexp);
    void ClearExcludeList() { m_Exclude.Clear(); }
    void CacheExcludeString() { m_Exclude.Cache(); }
    /// True when some character is excluded.
    bool CheckExclude(std::string_view str) { return m_Exclude.IsFoundIn(str); }
    std::string RemoveExcludeChar(std::string_view str) { return m_Exclude.RemoveFrom(str); }

    void ClearList();
    bool IsValid(std::string_view checkString) {
        return !CheckExclude(checkString) && CheckMatch(checkString);
    }
    std::string RemoveInvalidChar(std::string_view checkString);

private:
    /// Matches one unwanted 16-bit character.
    class CharacterClass {
    public:
        explicit CharacterClass(const char16_t* opening) : m_Opening(opening) {}

        void Add(std::u16string_view fragment);
        void AddRange(char16_t begin, char16_t end);
        void Clear();
        void Cache();
        bool IsFoundIn(std::string_view text);
        std::string RemoveFrom(std::string_view text);

    private:
        struct Expression;

        const char16_t* m_Opening;
        std::u16string m_Fragments;
        std::shared_ptr<const Expression> m_Expression;  ///< Null while stale or empty.
    };

    CharacterClass m_NotMatch{u"[^"};
    CharacterClass m_Exclude{u"["};
};
