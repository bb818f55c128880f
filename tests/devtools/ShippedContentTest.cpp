/*
 * Goes through the real content instead of samples: bundles, database, web pages and source code.
 * Documents must load without coming out empty, and text found in any of these sources must have
 * its characters in the default font. Two helpers reduce pages and C++ files to the text worth
 * checking, and ExpectInFonts reports missing characters along with where they came from. The
 * loops over files end with a minimum count, because a wrong folder or ending would otherwise pass
 * without checking anything.
 */
#include <regex>

#include "cards/database/CardListDBMgr.h"
#include "content/QelSeekableAesStream.h"
#include "devtools/DevToolTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/ui/Font.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// What a reader of a page sees of it: the text outside tags, styles, scripts and comments.
std::string TextOfPage(const std::string& page) {
    // Comments and whole style or script blocks come before the plain tag in the alternation;
    // otherwise just the opening tag would match and the block's contents would be kept as text.
    // [\s\S] is used because a dot does not match line breaks.
    static const std::regex hidden(R"(<!--[\s\S]*?-->|<(style|script)\b[\s\S]*?</\1>|<[^>]*>)",
                                   std::regex::icase);
    std::string text = std::regex_replace(page, hidden, " ");
    // Numbered characters are decoded after the tags are gone, so a decoded < cannot be mistaken
    // for a tag. For example, &#x41; and &#65; both become A: the optional x selects base 16 or
    // 10.
    static const std::regex numbered("&#(x?)([0-9a-fA-F]+);");
    std::string decoded;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), numbered), end; it != end; ++it) {
        decoded.append(from, (*it)[0].first);
        const auto code =
            static_cast<char32_t>(std::stoul((*it)[2].str(), nullptr, (*it)[1].length() ? 16 : 10));
        decoded += ToUtf8(std::u32string_view(&code, 1));
        from = (*it)[0].second;
    }
    return decoded.append(from, text.cend());
}

/// The string and character literals of a C++ file, as written: escapes are left as they are, so that a range
/// of a pattern can name characters that no font has.
std::vector<std::string> LiteralsOf(std::string_view code) {
    std::vector<std::string> literals;
    // Each branch leaves i on the last character it has dealt with, and the loop's increment then
    // moves past it. Comments are skipped first, so quotes inside them do not open a literal.
    for (size_t i = 0; i < code.size(); ++i) {
        if (code.substr(i, 2) == "//") {
            i = code.find('\n', i);
        } else if (code.substr(i, 2) == "/*") {
            i = code.find("*/", i) + 1;
        } else if (code.substr(i, 2) == "R\"") {
            // Whatever stands between the quote and the parenthesis is the raw string's delimiter.
            // R"x(a)x" is closed by )x", so a plain )" inside it does not end the literal.
            const size_t open = code.find('(', i);
            const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = code.find(close, open);
            literals.emplace_back(code.substr(open + 1, end - open - 1));
            // An apostrophe straight after a letter or digit does not open a literal, which leaves
            // digit separators such as 1'000 alone.
            i = end + close.size() - 1;
        } else if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !std::isalnum(code[i - 1])))) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            size_t end = i + 1;
            while (end < code.size() && code[end] != code[i]) end += code[end] == '\\' ? 2 : 1;
            literals.emplace_back(code.substr(i + 1, end - i - 1));
            i = end;
        }
        // A line comment without a final line break leaves npos here. The increment would wrap
        // that to 0 and start the scan over, so the loop has to stop first.
        if (i == std::string_view::npos) break;
    }
    return literals;
}

class ShippedContent : public test::ApplicationTest {
protected:
    // The bundles may hold components of the developer tools, whose types must be known before
    // documents are loaded.
    ShippedContent() { RegisterDevToolTypes(); }

    /// The resource folder and every bundle, all mounted.
    std::vector<std::shared_ptr<Bundle>> OpenAll() {
        const std::string folder = Folders::Current().readOnly;
        // The resource bundle comes first in the list and is only parsed here; the cached bundles
        // are decrypted, parsed and also mounted.
        std::vector<std::shared_ptr<Bundle>> bundles{
            Bundle::Parse(ReadFile(folder + "/resources.bundle").value())};
        for (const auto& file : std::filesystem::directory_iterator(folder + "/AssetBundleCache")) {
            if (!file.is_regular_file() || file.file_size() == 0) continue;
            QelEngineBase::QelSeekableAesStream plain(std::make_shared<FileStream>(file.path()),
                                                      Settings::Get("CONTENT_PASSWORD"),
                                                      file.path().filename().string());
            bundles.push_back(Bundle::Parse(plain.ReadToEnd()));
            // Parse gives null for data that is no bundle. Throwing ends the test with the file's
            // name, before a null bundle could be mounted.
            if (!bundles.back()) throw std::runtime_error(file.path().string() + " is no bundle");
            AssetLibrary::Get().Mount(bundles.back());
        }
        return bundles;
    }

    static void ExpectInFonts(const std::string& text, const std::string& where) {
        EXPECT_THAT(Font::Default()->MissingCharacters(text), testing::IsEmpty()) << where;
    }

    // Walks the tree depth first, and scalars are reported with their own place in the document.
    static void ExpectInFonts(const Data& data) {
        if (data.IsScalar()) ExpectInFonts(data.Text(), data.Where());
        for (const Data& child : data.Children()) ExpectInFonts(child);
    }
};

// Loading a document resolves all its references, and logs an error for each that leads nowhere.
TEST_F(ShippedContent, EverySceneTemplateAndSequenceLoadsAndCanBeWritten) {
    const auto bundles = OpenAll();
    int documents = 0;
    for (const auto& bundle : bundles) {
        // Keeps the loaded assets of one bundle alive until its last document is done, then
        // releases them before the next bundle.
        std::vector<AssetList> loaded;
        for (const std::string& path : bundle->Paths()) {
            if (!path.ends_with(".engine") && !path.ends_with(".template")) continue;
            EXPECT_FALSE(loaded.emplace_back(AssetLibrary::Get().LoadAll(path)).empty()) << path;
            // The text is checked in the stored document, read a second time from the bundle, and
            // not in the objects built from it.
            ExpectInFonts(Data::FromBinary(bundle->Read(path).bytes));
            ++documents;
        }
    }
    EXPECT_GT(documents, 100);
}

TEST_F(ShippedContent, TheFontsHaveEveryCharacterOfTheDatabase) {
    CardListDBMgr::I()->SetUpDB();
    // NUM serves as the number of tables, so the enum has to run from 0 without gaps. An empty
    // table fails, as it would check no characters.
    for (int number = 0; number < static_cast<int>(DB_TBL_NAME::NUM); ++number) {
        const ResultTable table = CardListDBMgr::I()->GetDBDataTable(static_cast<DB_TBL_NAME>(number));
        EXPECT_FALSE(table.Rows.empty()) << number;
        for (const SharedRow& row : table.Rows) {
            for (const std::string& column : table.Columns) ExpectInFonts(row->Text(column), column);
        }
    }
}

// The pages of the web site, the boot file among them, as the web view shows them.
TEST_F(ShippedContent, TheFontsHaveEveryCharacterOfTheWebSite) {
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SHARE_DIR "/server")) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".html" && ending != ".php") continue;
        ExpectInFonts(TextOfPage(ReadFile(entry.path().string()).value()), entry.path().string());
        ++pages;
    }
    EXPECT_GE(pages, 8);
}

// Texts that the code sets itself, in labels, dialogs and the developers' overlay.
TEST_F(ShippedContent, TheFontsHaveEveryCharacterOfTheTextsInTheCode) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIR "/src")) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".cpp" && ending != ".h") continue;
        const std::string code = ReadFile(entry.path().string()).value();
        // This takes in every literal found, whether or not it ever reaches the screen. A
        // character that the fonts lack can still be written as an escape, which is checked as its
        // plain backslash, letters and digits.
        for (const std::string& literal : LiteralsOf(code)) ExpectInFonts(literal, entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 500);
}

}  // namespace
