/*
 * Checks text helpers, folder synchronisation, CSV tables and the two clocks, the game's day and
 * the server's time. The file tests work in a temporary folder and capture the log, because a
 * refused read or write is reported there while the call itself returns normally. The server time
 * test replaces the wall clock with a local variable, so it can let seconds pass at will, and puts
 * the real clock back at the end.
 */
#include "support/EngineTest.h"
#include "util/system/DateTimeUtility.h"
#include "util/system/QelFileUtil.h"
#include "util/system/ServTime.h"
#include "util/tables/CSVLoader.h"
#include "util/text/CharCodeCheck.h"
#include "util/text/QelStringUtil.h"

namespace {

using namespace QelEngineBase;
using namespace std::literals;
using engine::ReadFile;
using engine::WriteFile;
using Lines = std::vector<CSVLoader::Line>;

TEST(Strings, PathsJoinWithOneSeparatorAndNamesChangeCase) {
    EXPECT_EQ(QelStringUtil::PathCombine("a/", "/b\\/c/"), "a/b/c/");
    EXPECT_EQ(QelStringUtil::PathCombineSafe("", "x"), "/x");
    // Two backslashes become two slashes, whereas a double slash, or a backslash with a slash
    // after it, becomes one.
    EXPECT_EQ(QelStringUtil::NormalizePath("a\\\\b//c\\/d"), "a//b/c/d");
    EXPECT_EQ(StringExtensions::SnakeToUpperCamel("PLAYER_MAX_HP"), "PlayerMaxHp");
    EXPECT_EQ(StringExtensions::SnakeToLowerCamel("PLAYER_MAX_HP"), "playerMaxHp");
    // A number is a word of its own.
    EXPECT_EQ(StringExtensions::CamelToSnake("playerHP2Max"), "player_hp_2_max");
    // A run of capitals is one word, but its last capital belongs to the lower-case letters that
    // follow.
    EXPECT_EQ(StringExtensions::CamelToSnake("ABCWord"), "abc_word");
    EXPECT_EQ(QelStringUtil::DecodeString(QelStringUtil::EncodeString("café au lait")), "café au lait");
}

TEST(CharCodeCheck, WorksOnCharactersAndNoticesLaterChanges) {
    using enum CharCodeCheck::CHAR_CODE_TYPE;
    test::LogCapture log;
    CharCodeCheck check;
    // A range needs begin < end, so a range of one character is refused, as is the unknown type
    // after it. Both only log, which leaves the check without rules, and then any text is valid.
    check.AddMatchCharCode(u'a', u'a');
    check.AddMatchCharCode(CharCodeCheck::CHAR_CODE_TYPE{7});
    EXPECT_EQ(log.Take("begin < end ではありません。[a-a]") + log.Take("タイプ範囲外"), 2);
    EXPECT_TRUE(check.IsValid("anything"));

    check.AddMatchCharCode(KATAKANA);
    EXPECT_TRUE(check.IsValid("カード"));
    // The check has already been used by now, so a rule added later must still take effect.
    check.AddExcludeCharCode(u'ー');
    check.AddMatchCharCode(HALF_NUMBER);
    EXPECT_FALSE(check.IsValid("カード"));
    // Drops the excluded ー, the hiragana の, the character beyond U+FFFF and the broken byte.
    EXPECT_EQ(check.RemoveInvalidChar("カードの1🌟\xFF"), "カド1");
}

class Files : public testing::Test {
protected:
    test::LogCapture m_Log;
    test::TemporaryFolder m_Folder;
};

TEST_F(Files, SynchronisingCopiesChangesAndAMissingSourceDeletesNothing) {
    for (const char* name : {"from/a", "from/sub/b", "from/a.meta", "to/stale", "to/old/c", "to/keep.meta"}) {
        WriteFile(m_Folder / name, "1");
    }
    // A missing source must raise an error. Taken as an empty folder, it would make every file in
    // the target look stale.
    EXPECT_ANY_THROW(QelFileUtil::DeleteNotExistFiles(m_Folder / "missing", m_Folder / "to"));
    EXPECT_ANY_THROW(QelFileUtil::CopyDirectory(m_Folder / "missing", m_Folder / "to", false, true));
    EXPECT_TRUE(exists(m_Folder / "to/stale"));

    // Files and folders that the source lacks are deleted. Names ending in .meta are left out both
    // ways: a.meta isn't copied and keep.meta isn't deleted.
    QelFileUtil::CopyDirectory(m_Folder / "from", m_Folder / "to", true, true);
    EXPECT_TRUE(exists(m_Folder / "to/sub/b") && exists(m_Folder / "to/keep.meta"));
    EXPECT_FALSE(exists(m_Folder / "to/stale") || exists(m_Folder / "to/old") ||
                 exists(m_Folder / "to/a.meta"));

    // Both copies differ from their source in content, but a gets the source's time back while
    // sub/b is a minute newer. Only the time decides: a stays edited, and sub/b is overwritten
    // although it is the newer one.
    for (const auto& [name, shift] : {std::pair{"a", 0s}, {"sub/b", 60s}}) {
        WriteFile(m_Folder / "to" / name, "edited");
        last_write_time(m_Folder / "to" / name, last_write_time(m_Folder / "from" / name) + shift);
    }
    QelFileUtil::CopyDirectory(m_Folder / "from", m_Folder / "to", true, false);
    EXPECT_EQ(ReadFile(m_Folder / "to/a"), "edited");
    EXPECT_EQ(ReadFile(m_Folder / "to/sub/b"), "1");
}

TEST_F(Files, ATableKeepsTheRowsOfCommentsAndRaisesForAMissingCell) {
    const std::string path = m_Folder / "t.csv";
    // The text mixes all three line endings. The comment before the header and the line with a
    // single cell leave no row, but the comment between the data rows stays as an empty row 1.
    // Text from # on is cut, and so is the cell beyond the last column.
    WriteFile(path, "／x,y\nid,name,hp# note\r\nlonely\r1, \"a\",5,extra\n／x,y\n2,b#c");
    CSVLoader loader;
    const Table table = loader.Read(path, {u'／'}).value();
    EXPECT_EQ(table.RowCount(), 3);
    // Quotes and leading spaces belong to the cell; nothing is unquoted.
    EXPECT_EQ(table(0, "name"), " \"a\"");
    // An unknown column, here one in another case, and a row past the end both give empty text, so
    // the sum is just "5".
    EXPECT_EQ(table(0, "hp") + table(0, "HP") + table(5, "id"), "5");
    // Row 1 exists but has no cells, and that raises an error.
    EXPECT_THAT([&] { table(1, "id"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("カラム名が見つかりません[id] ")));
    EXPECT_THROW(table(-1, "id"), std::out_of_range);

    loader.Write(path, table);
    // The file starts with the UTF-8 byte order mark, and the missing cells are filled in as empty
    // ones.
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBFid,name,hp\n1, \"a\",5\n,,\n2,b,\n");
}

TEST_F(Files, LinesSurviveAnyMarkedEncodingAndARefusedPathIsLeftAlone) {
    const Lines lines{{"", "星"}, {"a", "b"}};
    // The folder's name contains ".csv" too, so only the end of the path may decide the extension.
    const std::string path = m_Folder / "a.csv.d/a.csv";
    CSVLoader::Write(path, lines, "、", Encoding::UTF16BE);
    // The encoding is recognised by its mark, and each character of the second argument separates
    // cells.
    EXPECT_EQ(CSVLoader::Read(path, ";、"), lines);

    // The extension is compared with its case, so .CSV is refused before the file is touched.
    WriteFile(m_Folder / "data.CSV", "old");
    CSVLoader::Write(m_Folder / "data.CSV", lines, ",");
    EXPECT_EQ(ReadFile(m_Folder / "data.CSV"), "old");
    EXPECT_EQ(m_Log.Take("CSVLoader.Write() : 拡張子が一致していません！"), 1);
    EXPECT_FALSE(CSVLoader().Read(m_Folder / "none.csv", std::vector<char16_t>()));
    EXPECT_EQ(m_Log.Take("CSVLoader.Read() : ファイルが見つかりません！"), 1);
    // Three bytes after a UTF-16 mark make one and a half units.
    WriteFile(path, "\xFF\xFEodd");
    EXPECT_FALSE(CSVLoader().Read(path, std::vector<char16_t>()));
    EXPECT_EQ(m_Log.Take("取得できるデータがありません！"), 1);
}

TEST(Time, AGameDayStartsAtFour) {
    using namespace qel::DateTimeUtility;
    // std::tm counts months from 0 and years from 1900, so 4 and 124 mean May 2024.
    const auto may = [](int day, int hour, int minute) { return std::tm{0, minute, hour, day, 4, 124}; };
    EXPECT_TRUE(IsSameGameDay(may(2, 3, 59), may(1, 4, 0)));
    EXPECT_FALSE(IsSameGameDay(may(2, 3, 59), may(2, 4, 0)));
    // 1714449600 is 19843 days and 4 hours, so with true the time is read as UTC.
    EXPECT_EQ(GetUnixTimeSeconds(GetGameToday(may(1, 2, 0)), true), 1714449600);  // 30 April, 04:00
    EXPECT_EQ(GetUnixTimeSeconds(GetDateTime(1714449600)), 1714449600);
}

// The numbers fit a slew of half a second per second. The lag goes from 10 towards -10 and is 0
// after 20 seconds. The second slew starts from that 0, not from an old end point, reaches 2 after
// 4 seconds and stops at its target of 4.
TEST(Time, ASlewRestartsFromTheLagItHasReached) {
    engine::WallClock::TimePoint now(1000s);
    engine::WallClock::Replace([&] { return now; });
    ServTime::AdjustStep(now + 10s);
    ServTime::AdjustSlew(now - 10s);
    now += 20s;
    ServTime::AdjustSlew(now + 4s);
    now += 4s;
    EXPECT_EQ(ServTime::Now() - now, 2s);
    now += 60s;
    EXPECT_EQ(ServTime::Now() - now, 4s);
    // The replacement refers to a local variable, so it must be gone before the test returns.
    engine::WallClock::Replace({});
}

}  // namespace
