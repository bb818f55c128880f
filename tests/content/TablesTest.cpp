/*
 * Checks the data formats that loading rests on: the packed table of paths, JSON lists, copies
 * between numbers and bytes, scrambled keywords, and the catalog of installed packages. The first
 * groups feed in small hand-made values, good and damaged. The catalog tests work through the
 * package loader instead: they register packages, step or restart so that the catalog is written,
 * and then examine the files on disk and what a new boot reads back.
 */
#include "content/QelMem.h"
#include "content/package/QelEncryptKeyword.h"
#include "content/package/QelVariableCrasher.h"
#include "content/tables/ContentJson.h"
#include "content/tables/QelBaseFile.h"
#include "content/tables/QelPartialStringPacker.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using testing::HasSubstr;
namespace fs = std::filesystem;

class PathTable : public test::EngineTest {
protected:
    // Lays out a table as the magic, the count, one more offset than there are entries, and the
    // data. Entry i reaches from offset i to offset i + 1.
    static Bytes Pack(std::initializer_list<int32_t> countAndOffsets, std::string_view data) {
        Bytes bytes = "PSP\x01";
        for (const int32_t& number : countAndOffsets) bytes.append(reinterpret_cast<const char*>(&number), 4);
        return bytes.append(data);
    }

    QelPartialStringPacker Open(const Bytes& bytes) {
        WriteFile(m_Shipped / "table.psp", bytes);
        return QelPartialStringPacker(m_Shipped / "table.psp");
    }

    test::TemporaryFolder m_Shipped;
};

TEST_F(PathTable, ReadsEntriesFromAFreshCopy) {
    // Even an empty table needs its one offset.
    EXPECT_TRUE(Open(Pack({0, 0}, "")).IsValid());

    const std::string longest(255, 'x');
    // The offsets 0, 3, 6, 6, 261 give "abc", the star in its three UTF-8 bytes, an empty entry,
    // and 255 letters from 6 to 261.
    QelPartialStringPacker table = Open(Pack({4, 0, 3, 6, 6, 261}, "abc星" + longest));
    // With the file gone, the entries below can only come from memory.
    fs::remove(m_Shipped / "table.psp");
    EXPECT_EQ(table.Get(3), longest);
    EXPECT_EQ(table.Get(1), "星");
    EXPECT_EQ(table.Get(2), "");
    EXPECT_EQ(table.Get(4), std::nullopt);
    EXPECT_EQ(table.Get(-1), std::nullopt);
    EXPECT_EQ(table.IndexOf("星"), 1);
    EXPECT_EQ(table.IndexOf("ABC"), std::nullopt);
    table.Dispose();
    EXPECT_EQ(table.Get(0), std::nullopt);
}

TEST_F(PathTable, ADamagedFileHasNoEntries) {
    // Each case breaks one rule of the layout. In the last one the final offset, 2, does match the
    // data, so only comparing neighbours finds the 9 before it.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", ""},
        {"wrong magic", "Q" + Pack({1, 0, 1}, "a").substr(1)},
        {"negative count", Pack({-1, 0}, "")},
        {"huge count", Pack({INT32_MAX, 0, 1}, "a")},
        {"data cut off", Pack({2, 0, 1, 3}, "ab")},
        {"offsets run backwards", Pack({2, 0, 9, 2}, "ab")},
    };
    for (const auto& [name, bytes] : cases) {
        QelPartialStringPacker table = Open(bytes);
        EXPECT_EQ(table.Length(), 0) << name;
        EXPECT_EQ(table.Get(0), std::nullopt) << name;
        EXPECT_EQ(m_Log.Take("not a packed-string file"), 1) << name;
    }
}

TEST(ContentJson, KeepsLargeNumbersKeyOrderAndDefaults) {
    using List = QelBaseFile::FAT_FILE_INFO_JSON;
    // The size is too large for a double to hold exactly, and the revision too large for a signed
    // 32-bit number, so a detour through either type would show.
    const std::string text = ToJson(List{"04.03.00", {{INT64_MAX - 1, UINT32_MAX}}});
    const List list = FromJson<List>(text);
    EXPECT_EQ(list.pDataList.at(0).FileSize, INT64_MAX - 1);
    EXPECT_EQ(list.pDataList.at(0).Revision, UINT32_MAX);
    EXPECT_THAT(ToJson(List()), HasSubstr(R"("pDataList": [])"));
    // Unknown keys are skipped, and a null or absent value leaves the default.
    EXPECT_EQ(FromJson<List>(R"({"other": 1, "AppVer": null, "pDataList": [{}]})").pDataList.at(0).FileSize,
              0);

    const std::string catalog = ToJson(PackageCatalog());
    // Sorted keys would put LatestVersion first, so this shows that the order of declaration is
    // kept.
    EXPECT_LT(catalog.find("ResourcePath"), catalog.find("LatestVersion"));
}

TEST(ContentJson, RefusesWhatDoesNotFit) {
    // 4294967296 is one more than a 32-bit revision can hold. The last text hides its deep nesting
    // under an unknown key, so skipped values must be limited in depth as well.
    const std::string cases[] = {
        "",
        "[]",
        "<html>",
        R"({"AppVer": 4})",
        R"({"pDataList": {}})",
        R"({"pDataList": [{"Revision": -1}]})",
        R"({"pDataList": [{"Revision": 4294967296}]})",
        R"({"pDataList": [{"FileSize": 1.5}]})",
        R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"b":1})"};
    for (const std::string& text : cases) {
        EXPECT_THROW(FromJson<QelBaseFile::FAT_FILE_INFO_JSON>(text), DataError) << text.substr(0, 50);
    }
}

TEST(QelMem, CopiesOnlyWithinTheBytes) {
    std::vector<uint8_t> bytes(6);
    uint32_t number = 0;
    EXPECT_EQ(QelMem::CopyMemory(bytes, 2, uint32_t{0x04030201}), 4);
    // The bytes are now 0, 0, 1, 2, 3, 4. The four from position 1 are 0, 1, 2, 3, which read
    // lowest byte first as 0x03020100.
    QelMem::CopyMemory(number, bytes, 1);
    EXPECT_EQ(number, 0x03020100u);
    // Four bytes from position 3 would end at 7, past the six there are.
    EXPECT_THROW(QelMem::CopyMemory(number, bytes, 3), std::out_of_range);
    EXPECT_THROW(QelMem::CopyMemory(bytes, -1, number), std::out_of_range);
}

TEST(Keywords, AreUnscrambledAndWiped) {
    using enum QelEncryptKeyword::LABEL;
    EXPECT_EQ(QelEncryptKeyword::GetInt(LOCAL_CACHE_SEED_MUL), 69069);
    std::string text = QelEncryptKeyword::GetString(PACKAGE_LOADER_PATH);
    EXPECT_EQ(text, "InstalledPackage");

    const char* const storage = text.data();
    QelVariableCrasher::Erase(text);
    EXPECT_TRUE(text.empty());
    // Compares from the second character on, because emptying a string already overwrites the
    // first with its terminator and would pass without any wiping.
    EXPECT_NE(std::string_view(storage + 1, 15), "nstalledPackage");
}

class Catalog : public test::FrameworkTest {
protected:
    static QelPackageLoader& Front() { return *QelPackageLoader::I(); }
    fs::path File(std::string_view name = "catalog.dat") const {
        return m_DataFolder / "InstalledPackage" / name;
    }
    // Ends the program and boots anew, so that the catalog has to come from disk.
    void Reboot() {
        Restart();
        Boot();
    }
    // Runs a check of the installed packages, which needs one frame. The catalog is also read
    // while the loader is still busy.
    void Validate() {
        Front().FullInstall();
        EXPECT_TRUE(Front().IsBusy());
        Front().Catalog();
        Step();
        EXPECT_FALSE(Front().IsBusy());
    }
};

TEST_F(Catalog, IsSavedOnlyWhenChangedWithRelativePathsAndComesBack) {
    EXPECT_FALSE(fs::exists(File()));
    Front().Register("a.pkg", "2030");
    Step();
    // The saved path is relative to the data folder, while the catalog in memory holds the full
    // one, as the check of b.pkg below shows.
    EXPECT_THAT(*ReadFile(File()), HasSubstr(R"("PackagePath": "/InstalledPackage/a.pkg")"));

    Front().Register("b.pkg", "");
    Front().SetResouceEnv("http://elsewhere.example/", 7);
    const PackageCatalog before = Front().Catalog();
    // The package registered last stands first. No frame passes before the reboot, so the restart
    // itself has to save these changes.
    EXPECT_EQ(before.PackageList.at(0).PackagePath, File("b.pkg"));
    Reboot();
    EXPECT_EQ(Front().Catalog(), before);

    WriteFile(File("a.pkg"), "data");
    Front().Reset();
    Step();
    // A reset removes the packages and the catalog file, but leaves the folder.
    EXPECT_TRUE(fs::is_empty(File("")));
    EXPECT_EQ(Front().GetResouceVersion(), 0);
}

TEST_F(Catalog, AnotherVersionIsDeletedAndAnUnreadableFileIsLeft) {
    WriteFile(File("a.pkg"), "data");
    WriteFile(File(), R"({"FileVersion": 1, "PackageList": [{"PackagePath": "/InstalledPackage/a.pkg"}]})");
    Reboot();
    // A catalog of another version is dropped, but the package it lists stays on disk.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(fs::exists(File("a.pkg")));

    WriteFile(File(), "{ cut");
    Reboot();
    // A file that cannot be parsed is neither deleted nor overwritten, and the loader goes on with
    // an empty catalog.
    EXPECT_EQ(ReadFile(File()), "{ cut");
    EXPECT_EQ(Front().Catalog(), PackageCatalog());
}

TEST_F(Catalog, ValidationLearnsASizeAndLaterDeletesAFileOfAnother) {
    Front().Register("a.pkg", "");
    WriteFile(File("a.pkg"), "12345");
    // No size is known yet, so the first check accepts the file and records its 5 bytes. At the
    // second check the file has 3, which no longer matches, and it is deleted.
    Validate();
    EXPECT_THAT(*ReadFile(File()), HasSubstr(R"("PackageSize": 5)"));
    EXPECT_TRUE(fs::exists(File("a.pkg")));

    WriteFile(File("a.pkg"), "123");
    Validate();
    EXPECT_FALSE(fs::exists(File("a.pkg")));
}

}  // namespace
