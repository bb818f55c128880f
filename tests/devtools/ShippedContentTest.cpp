#include "cards/database/CardListDBMgr.h"
#include "content/QelSeekableAesStream.h"
#include "devtools/DevToolTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Settings.h"
#include "engine/ui/Font.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;

class ShippedContent : public test::ApplicationTest {
protected:
    ShippedContent() { RegisterDevToolTypes(); }

    /// The resource folder and every bundle, all mounted.
    std::vector<std::shared_ptr<Bundle>> OpenAll() {
        const std::string folder = Folders::Current().readOnly;
        std::vector<std::shared_ptr<Bundle>> bundles{
            Bundle::Parse(ReadFile(folder + "/resources.bundle").value())};
        for (const auto& file : std::filesystem::directory_iterator(folder + "/AssetBundleCache")) {
            if (!file.is_regular_file() || file.file_size() == 0) continue;
            QelEngineBase::QelSeekableAesStream plain(std::make_shared<FileStream>(file.path()),
                                                      Settings::Get("CONTENT_PASSWORD"),
                                                      file.path().filename().string());
            bundles.push_back(Bundle::Parse(plain.ReadToEnd()));
            if (!bundles.back()) throw std::runtime_error(file.path().string() + " is no bundle");
            AssetLibrary::Get().Mount(bundles.back());
        }
        return bundles;
    }

    static void ExpectInFonts(const std::string& text, const std::string& where) {
        EXPECT_THAT(Font::Default()->MissingCharacters(text), testing::IsEmpty()) << where;
    }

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
        std::vector<AssetList> loaded;
        for (const std::string& path : bundle->Paths()) {
            if (!path.ends_with(".engine") && !path.ends_with(".template")) continue;
            EXPECT_FALSE(loaded.emplace_back(AssetLibrary::Get().LoadAll(path)).empty()) << path;
            ExpectInFonts(Data::FromBinary(bundle->Read(path).bytes));
            ++documents;
        }
    }
    EXPECT_GT(documents, 100);
}

TEST_F(ShippedContent, TheFontsHaveEveryCharacterOfTheDatabase) {
    CardListDBMgr::I()->SetUpDB();
    for (int number = 0; number < static_cast<int>(DB_TBL_NAME::NUM); ++number) {
        const ResultTable table = CardListDBMgr::I()->GetDBDataTable(static_cast<DB_TBL_NAME>(number));
        EXPECT_FALSE(table.Rows.empty()) << number;
        for (const SharedRow& row : table.Rows) {
            for (const std::string& column : table.Columns) ExpectInFonts(row->Text(column), column);
        }
    }
}

}  // namespace
