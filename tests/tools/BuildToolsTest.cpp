/*
 * Tests two build tools on files in a temporary folder: a generator that writes a table of strings
 * and a header of index constants, and a checker that compares files with a saved JSON record to
 * decide on a rebuild. The checker's tests share a fixture that makes a new checker for each
 * question, so that what one has saved must be read back from disk by the next.
 */
#include "devtools/build/QelChangedFileChecker.h"
#include "devtools/build/QelPartialStringPackerGenerator.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::ReadFile;
using engine::WriteFile;
using QelEngineBase::QelChangedFileChecker;
using Generator = QelEngineBaseEditor::QelPartialStringPackerGenerator;

TEST(StringTableWriter, WritesTheTableOverAnOldOneWithoutShorteningIt) {
    const test::TemporaryFolder folder;
    const std::string table = folder / "table";
    // The suffix makes a std::string of the whole literal; without it the text would end at the
    // first zero byte.
    const std::string expected = "PSP\1\3\0\0\0\0\0\0\0\2\0\0\0\2\0\0\0\x08\0\0\0ab星空"s;
    Generator::Generate("", table, "", {"ab", "", "星空"});
    EXPECT_EQ(ReadFile(table), expected);

    // An empty list writes 12 bytes over the start of the file. What the first table had from byte
    // 12 on must still be there.
    Generator::Generate("", table, "", {});
    EXPECT_EQ(ReadFile(table), "PSP\1\0\0\0\0\0\0\0\0"s + expected.substr(12));
}

TEST(StringTableWriter, CommentsOutARefusedConstantAndKeepsItsIndex) {
    const test::TemporaryFolder folder;
    // The filter sees the finished constant name, "_NO", not the string "no". The refused entry
    // still uses up index 0, so the next constant is 1 and keeps matching its place in the list.
    Generator::Generate(folder / "h", "", "IDX", {"no", "a-b.c/d"}, {},
                        [](const std::string& keyword) { return keyword != "_NO"; });
    EXPECT_THAT(*ReadFile(folder / "h"),
                testing::AllOf(testing::StartsWith("\xEF\xBB\xBF// このファイルは"),
                               testing::EndsWith("\n\nnamespace IDX {\n\n//\tinline constexpr int _NO\t= 0;\n"
                                                 "\tinline constexpr int _A_B_C_D\t= 1;\n\n}\n\n")));
}

TEST(StringTableWriter, RefusesAnOverlongStringBeforeWritingAnything) {
    const test::TemporaryFolder folder;
    // 255 bytes is the longest string accepted. With 256 the folder must stay empty, which shows
    // that the length is checked before even the header is written.
    EXPECT_ANY_THROW(Generator::Generate(folder / "h", folder / "table", "IDX", {std::string(256, 'x')}));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_TRUE(Generator::Generate(folder / "h", folder / "table", "IDX", {std::string(255, 'x')}));
    EXPECT_ANY_THROW(Generator::Generate("", folder / "missing/table", "IDX", {"a"}));
}

struct ChangedFileChecker : testing::Test {
    ChangedFileChecker() {
        WriteFile(source, "");
        WriteFile(target, "");
    }
    // Stands for one build: it loads the record, if there is one, and names the single source
    // under the alias "main".
    QelChangedFileChecker Check(bool force = false) const {
        QelChangedFileChecker checker(record, target, force);
        checker.SetSource("main", source);
        return checker;
    }
    static void Touch(const std::string& file) {
        // The record keeps times to the second, so a smaller step might not show.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    }

    // Must come before the paths, whose initialisers use it.
    test::TemporaryFolder folder;
    std::string record = folder / "record.json", source = folder / "source", target = folder / "target";
};

TEST_F(ChangedFileChecker, AsksForARebuildExactlyWhenSomethingChanged) {
    // The changes build on one another: each starts from the record saved after the one before.
    // The renames also alter the fixture's paths, so later checks look for the new names, and the
    // record ends up with "target2".
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first run", [] {}},
        {"source touched", [&] { Touch(source); }},
        {"target touched", [&] { Touch(target); }},
        {"source renamed", [&] { fs::rename(source, source + "2"), source += "2"; }},
        {"target renamed", [&] { fs::rename(target, target + "2"), target += "2"; }},
        {"no record in the file", [&] { WriteFile(record, "null"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(Check().RebuildFlag) << name;
        // Saving the present state must settle the matter, so the next checker asks for nothing.
        Check().Save();
        EXPECT_FALSE(Check().RebuildFlag) << name;
    }
    EXPECT_TRUE(Check(true).RebuildFlag);
    EXPECT_THAT(*ReadFile(record),
                testing::MatchesRegex(R"(\{"Destination":\{"FileName":"/[^"]*target2","Utime":"[0-9/]{10} )"
                                      R"([0-9:]{8}"\},"Sources":\[\{"Alias":"main","FileName":.*\}\]\})"
                                      "\n"));
}

TEST_F(ChangedFileChecker, CollectsErrorsAndKeepsTheRecordOfAMissingTarget) {
    Check().Save();
    const auto saved = ReadFile(record);
    QelChangedFileChecker checker = Check();
    // Check has already set "main", so this is the duplicate. Both errors are collected in
    // ErrorText, a line each, and neither throws nor asks for a rebuild.
    checker.SetSource("main", source);
    checker.SetSource("other", "gone");
    EXPECT_EQ(checker.ErrorText, target + " : Aliasの二重登録です -> main\n" + target +
                                     " : 素材ファイルが見つかりません -> gone");
    EXPECT_FALSE(checker.RebuildFlag);

    fs::remove(target);
    // With the target gone, Save must leave the old record as it was.
    QelChangedFileChecker(record, target, false).Save();
    EXPECT_EQ(ReadFile(record), saved);
    // Broken JSON throws, whereas the valid "null" of the test above merely leads to a rebuild.
    WriteFile(record, "{");
    EXPECT_ANY_THROW(Check());
}

TEST_F(ChangedFileChecker, APlaceholderMatchesOnlyAnEntryWithoutAFileName) {
    Check().Save();
    QelChangedFileChecker checker = Check();
    // Puts two entries into the loaded record by hand: one without a file name, one with an empty
    // name. The placeholder path agrees with the first, but counts as a change against the second.
    checker.DependOrigin.Sources.push_back({"absent", std::nullopt});
    checker.DependOrigin.Sources.push_back({"empty", ""});
    checker.SetSource("absent", "art/None.png");
    EXPECT_FALSE(checker.RebuildFlag);
    checker.SetSource("empty", "art/None.png");
    EXPECT_TRUE(checker.RebuildFlag);
    // Only "main" is collected; the two placeholders add no source.
    EXPECT_EQ(checker.DependChecking.Sources.size(), 1u);
}

}  // namespace
