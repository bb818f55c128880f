/*
 * Builds small asset folders on disk, packs them and reads the results back: enciphered bundles,
 * tables, lists and generated headers. Project keeps sources, output and index side by side in one
 * temporary folder, and its helpers write sources, pack, and open or parse what came out. The
 * tests check bundle contents, the numbering the tables share, which outputs a second pack
 * rewrites, and the messages for refused content. A test that compares two packs must stay with
 * one Project, because the later pack works on the outputs the earlier one left there.
 */
#include "pack/packer/Packer.h"

#include <nlohmann/json.hpp>

#include "common/BuildTools.h"
#include "content/QelSeekableAesStream.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Bundle;
using engine::Data;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Files = std::map<std::string, std::string>;

// Goes into settings.json and is used again by Open to decipher, so both sides must take it from
// here.
constexpr const char* kPassword = "abcdefghijklmnopqrstuv";
// The folder 01.02 is the first two parts of the version 01.02.03 in bundles.yaml, so the two have
// to change together.
constexpr const char* kServed = "share/server/content/01.02/Android/";
// The scale of 3 turns the 6 by 4 drawing into a picture 18 pixels wide, and the rectangle over
// its left half ends after 9 of them.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"
    data-meta="{border: 2, scale: 3}"><rect width="3" height="4"/></svg>)";

class Project {
public:
    // The defaults are written first, so a file of the same path in the argument replaces them.
    // The refusal case with the short password depends on that order.
    explicit Project(const Files& files) {
        Add({{"settings.json", fmt::format(R"({{"CONTENT_PASSWORD": "{}"}})", kPassword)},
             {"bundles.yaml", "{version: 01.02.03, bundles: [Scenes/*, '*/']}"}});
        Add(files);
    }

    // Writes or overwrites but never deletes; a test that wants a source gone has to remove it
    // from the folder itself.
    void Add(const Files& files) const {
        for (const auto& [path, text] : files) engine::WriteFile(folder / "assets" / path, text);
    }
    void Pack() const { tools::PackContent({folder / "assets"}, folder / "share", folder / "index"); }
    std::string Read(const std::string& path) const { return tools::ReadSource(folder / path); }
    nlohmann::json Json(const std::string& path) const { return nlohmann::json::parse(Read(path)); }

    // The name serves twice, as the file to read and, with the password, as an argument of the
    // deciphering stream, so it must be the bundle's own file name.
    std::shared_ptr<Bundle> Open(const std::string& name) const {
        const auto file = std::make_shared<engine::FileStream>(folder / "share/app/AssetBundleCache" / name);
        return Bundle::Parse(QelEngineBase::QelSeekableAesStream(file, kPassword, name).ReadToEnd());
    }

    /// Packs, and lists the outputs that were written anew.
    std::vector<std::string> Repack() const {
        // Sources and outputs all get the same old time, even a source that was edited just
        // before. The packer therefore cannot recognise a change by a source being newer than its
        // output.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const std::string& file : tools::ListFiles(folder.Path()))
            fs::last_write_time(folder / file, past);
        Pack();
        std::vector<std::string> files = tools::ListFiles(folder.Path());
        // The list is taken after packing, so new files are in it and deleted ones are not. The
        // test is for exact equality, which needs a file system that keeps the time as precisely
        // as it was set.
        std::erase_if(files, [&](const auto& file) { return fs::last_write_time(folder / file) == past; });
        return files;
    }

    test::TemporaryFolder folder;
};

// Door takes its sprite from Frame by instance, and Hall spawns Door while Door's next names Hall.
// Door.meta.yaml lists next under addresses, and Door's expected dependencies leave Hall out, so
// the two do not depend on each other in a circle.
const Files kSample = {
    {"library/Frame.template.yaml", "{name: Frame, Image: {sprite: 'Art/panel.png#Top'}}"},
    {"bundled/Art/panel.svg", kSvg},
    {"bundled/Parts/Door.template.yaml",
     "{name: Door, instance: Frame, "
     "Sign: {text: notes.txt, next: Scenes/Hall.engine}}"},
    {"bundled/Scenes/Hall.engine.yaml", "[{name: Spawner, Spawner: {what: Parts/Door.template}}]"},
    {"bundled/Parts/Door.meta.yaml", "{addresses: [next]}"},
    {"resources/notes.txt", "built in"},
    {"resources/notes.meta.yaml", "{loud: true}"},
    {"web/logo.svg", kSvg},
};

TEST(Packer, CompilesSourcesIntoEncipheredBundlesAndTheResourceFolder) {
    const Project project(kSample);
    project.Pack();

    const engine::AssetFile panel = project.Open("art.engine3d")->Read("Art/panel.png");
    const engine::Bitmap picture = engine::Bitmap::Decode(panel.bytes);
    ASSERT_EQ(picture.Width(), 18);
    // Column 8 is the last one the rectangle covers (3 * 3 = 9 columns, 0 to 8), and column 9 is
    // the first empty one.
    EXPECT_EQ(picture.At(8, 0).a, 255);
    EXPECT_EQ(picture.At(9, 0).a, 0);
    EXPECT_EQ(panel.meta["border"].Int(), 2);
    // Both sources are the same drawing, so the web copy must match the bundled picture byte for
    // byte.
    EXPECT_EQ(project.Read("share/server/logo.png"), panel.bytes);

    const engine::AssetFile door = project.Open("parts.engine3d")->Read("Parts/Door.template");
    // The sprite was inherited, so its position must still point into Frame's file after the merge
    // and the binary form; an error message can then name the right source.
    EXPECT_EQ(Data::FromBinary(door.bytes)["Image"]["sprite"].Where(),
              "assets/library/Frame.template.yaml:1");
    // The picture comes in through Frame and is listed without its #Top part.
    EXPECT_THAT(door.dependencies, ElementsAre("Art/panel.png", "notes.txt"));

    const auto resources = Bundle::Parse(project.Read("share/app/resources.bundle"));
    EXPECT_THAT(resources->Paths(), ElementsAre("notes.txt"));
    EXPECT_TRUE(resources->Read("notes.txt").meta["loud"].Bool());
}

TEST(Packer, TablesAndListsAgreeOnNumbersAndCloseDependencies) {
    const Project project(kSample);
    project.Pack();

    const std::vector<std::string> names = project.Json("share/app/FAT/FAT_FNAMES.json")["FileName"];
    ASSERT_THAT(names,
                ElementsAre("dummy.engine3d", "art.engine3d", "parts.engine3d", "scenes_hall.engine3d"));
    EXPECT_THAT(project.Read("index/ASSET_IDX.autogen.h"), HasSubstr("_DUMMY_ASSET\t= 0;"));
    EXPECT_THAT(project.Read("index/ASSET_IDX.autogen.h"), HasSubstr("_SCENES_HALL_ENGINE\t= 3;"));
    EXPECT_THAT(project.Read("index/ASSET_IDX.h"), HasSubstr("NUM = 5;"));

    const auto plain = Bundle::Parse(project.Read("share/app/qelassetbundledb.autogen.engine3d"));
    const Data table = Data::FromBinary(plain->Read(plain->FindByName("QelAssetBundleDB.autogen")).bytes);
    EXPECT_EQ(table["Param"].Members().size(), 3u);
    EXPECT_EQ(table["Param"]["3"].Int(), 3);
    std::vector<int> needed;
    // Row 3 is the hall. It names only Door, in bundle 2; bundle 1 is there because Door needs the
    // panel picture, so the list has to follow dependencies to their end.
    for (const Data& item : table["Dependence"].Items().at(3)["AssetBundleList"].Items()) {
        needed.push_back(item.Int());
    }
    EXPECT_THAT(needed, ElementsAre(1, 2));

    const nlohmann::json list = project.Json(std::string(kServed) + "FAT_FILEINFO.json");
    EXPECT_EQ(list["AppVer"], "01.02.03");
    EXPECT_EQ(list["pDataList"][0]["FileSize"], 0);
    // Entry 0 is the dummy, whose size was just checked to be 0, so the comparison with real files
    // starts at 1.
    for (size_t i = 1; i < names.size(); ++i) {
        EXPECT_EQ(list["pDataList"][i]["FileSize"], project.Read(kServed + ("Android/" + names[i])).size());
    }
}

TEST(Packer, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
    const Project project(kSample);
    project.Pack();
    EXPECT_THAT(project.Repack(), ElementsAre());

    const std::string forcedList = std::string(kServed) + "FAT_FORCE_DOWNLOAD_LIST.json";
    const nlohmann::json before = project.Json(forcedList)["pDataList"];
    project.Add({{"library/Frame.template.yaml", "{name: Frame, active: false}"}});
    // Two matches, because a bundle is written both to the application's cache and to the served
    // folder. The constants depend on which assets exist, not on their content, so their files
    // stay untouched.
    EXPECT_THAT(project.Repack(), testing::AllOf(testing::Contains(HasSubstr("parts.engine3d")).Times(2),
                                                 testing::Each(testing::Not(HasSubstr("ASSET_IDX")))));
    const nlohmann::json after = project.Json(forcedList)["pDataList"];
    EXPECT_EQ(before[0], after[0]);
    EXPECT_NE(before[1]["Ver"], after[1]["Ver"]);

    project.Add({{"settings.json", R"({"CONTENT_PASSWORD": "anotherPassword0123456"})"}});
    // No asset changed here, yet the bundles must be enciphered again with the new password.
    EXPECT_THAT(project.Repack(), testing::Contains(HasSubstr("art.engine3d")).Times(2));
    fs::remove(project.folder / "share/app/resources.bundle");
    EXPECT_THAT(project.Repack(), testing::Contains("share/app/resources.bundle"));

    const size_t tableSize = project.Read("share/app/ASSET_IDX.autogen.psp").size();
    // Frame lost its sprite in the edit above, so nothing refers to the picture any longer and it
    // can go without leaving a broken reference.
    fs::remove(project.folder / "assets/bundled/Art/panel.svg");
    project.Pack();
    EXPECT_FALSE(fs::exists(project.folder / "share/app/AssetBundleCache/art.engine3d"));
    EXPECT_LT(project.Read("share/app/ASSET_IDX.autogen.psp").size(), tableSize);
}

TEST(Packer, RefusesBadContentAndNamesTheFile) {
    // Each folder name has 130 characters, which a file system accepts, but together they exceed
    // the 255 allowed for an asset path.
    const std::string longFolder = std::string(130, 'a') + "/" + std::string(130, 'b');
    const std::pair<Files, std::string> cases[] = {
        {{{"bundled/A/x.txt", ""}, {"resources/B/x.json", ""}},
         "x.json: the name x is taken by assets/bundled"},
        {{{"bundled/A/x-y.txt", ""}, {"bundled/A/x_y.txt", ""}}, "x_y.txt: the constant _A_X_Y_TXT"},
        {{{"bundled/A/a.txt", ""}}, "a.txt: the name a is taken by the bundle a.engine3d"},
        {{{"bundled/A/x y.txt", ""}}, "x y.txt: an asset path may only"},
        {{{"bundled/" + longFolder + "/x.txt", ""}}, "x.txt: its asset path is over 255"},
        {{{"bundled/A/x.svg", kSvg}, {"bundled/A/x.png", ""}}, "x.svg: makes the same asset"},
        {{{"bundled/A/x.svg", "<svg"}}, "assets/bundled/A/x.svg: "},
        {{{"bundled/A/x.meta.yaml", "{}"}}, "x.meta.yaml: there is no file"},
        {{{"bundled/A/x.asset.yaml", "a: 1\na: 2"}}, "assets/bundled/A/x.asset.yaml:2: "},
        {{{"bundled/A/x.template.yaml", "name: x\ninstance: Gone"}}, "x.template.yaml:2: "},
        {{{"resources/r.asset.yaml", "a: 1\nb: A/x.txt"}, {"bundled/A/x.txt", ""}}, "r.asset.yaml:2: "},
        {{{"bundled/A/c.anim.yaml", "a: B/x.txt"}, {"bundled/B/x.txt", ""}}, "c.anim.yaml: a clip"},
        {{{"settings.json", R"({"CONTENT_PASSWORD": "short"})"}}, "settings.json: CONTENT_PASSWORD must"},
    };
    for (const auto& [files, message] : cases) {
        // Each case gets a fresh folder, so a refused file cannot spoil the next one. It is built
        // outside the lambda, so that only packing may throw the expected error.
        const Project project(files);
        EXPECT_THAT([&] { project.Pack(); }, ThrowsMessage<engine::DataError>(HasSubstr(message)));
    }
}

}  // namespace
