/*
 * Loads assets from enciphered bundles and checks every stage between an address and a finished
 * asset. A request gives a handle, the handle shares an asset loader with others of the same key,
 * and asset loaders share the loaders of the bundles they need. The fixture packs a few small
 * bundles; a test then asks for handles, steps frames until they end, and looks at the assets, the
 * loaders still alive and the log. Expected log lines are taken by the test that causes them.
 * Tests that must alter shipped files or the mode first use the second fixture and call Boot
 * themselves.
 */
#include <random>

#include "content/MasteringToolSetting.h"
#include "content/QelSeekableAesStream.h"
#include "content/loader/QelAssetBundleLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Binary.h"
#include "engine/base/Clocks.h"
#include "engine/render/Sprite.h"
#include "support/framework/SmallContentTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Refers to a text in another bundle, so that loading a template with this component needs a
// dependency.
struct Sign : Component {
    static void Reflect(Type<Sign>& type) { type.Field("words", &Sign::words); }
    std::shared_ptr<TextAsset> words;
};

// Addresses leave out the .yaml of the packed file, just as the packed Art/tile.svg is asked for
// as Art/tile.png.
constexpr const char* kDoor = "Parts/Door.template";
constexpr const char* kWelcome = "Texts/welcome.txt";
constexpr const char* kFarewell = "Texts/farewell.txt";
constexpr const char* kLoadFailed = "ファイルロードに失敗しました";

class Loader : public test::SmallContentTest {
protected:
    // Runs before SetUp, so the bundles are already packed when a test boots.
    Loader() {
        RegisterTypes<Sign>();
        Pack({{"Parts/Door.template.yaml", "{name: Door, Sign: {words: Texts/welcome.txt}}"},
              {"Art/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"/>)"},
              {"Notes/farewell2.txt", "later"},
              {kWelcome, "come in"},
              {kFarewell, "goodbye"}});
    }

    static auto LoadText(std::string_view path) {
        return QelPackageLoader::I()->LoadTextAssetAsync(Address(path));
    }
    static auto LoadDoor() { return QelPackageLoader::I()->LoadTemplateAsync(Address(kDoor)); }

    // Checks that a failed load counts as ended while its handle is still held, and that disposing
    // of the handle leaves nothing behind. The log lines of the failure are left for the caller to
    // take, because they differ by cause.
    void ExpectFailure(std::string_view path) {
        const auto handle = LoadText(path);
        WaitFor(*handle);
        EXPECT_TRUE(handle->IsFatalError());
        EXPECT_EQ(handle->GetSubstance(), nullptr);
        EXPECT_FALSE(Loaders().IsLoading());
        handle->Dispose();
        EXPECT_TRUE(IsEverythingReleased());
    }

    // Each reading of the clock first adds m_Tick. With the default of zero, time stands still
    // until a test adds to m_Now itself.
    void FreezeClock() {
        WallClock::Replace([this] { return m_Now += m_Tick; });
    }

    WallClock::TimePoint m_Now{};
    std::chrono::milliseconds m_Tick{0};
};

/// For what has to be prepared before the boot.
class LoaderBoot : public Loader {
    // Skips the inherited set up, so nothing is booted until the test has made its changes and
    // calls Boot.
    void SetUp() override {}
    // The mode is static and outlives the test, so it is put back here for the tests that follow.
    void TearDown() override {
        MasteringToolSetting::Mode = MasteringToolSetting::MASTERING_MODE::DOWNLOAD_RESOURCE;
    }
};

TEST_F(Loader, AnAssetComesWithItsDependenciesAndOutlivesItsHandle) {
    const auto handle = LoadDoor();
    // Asking before the load has ended throws and does not give null, so null can mean a load that
    // ended without an object.
    EXPECT_THROW(handle->GetSubstance(), std::logic_error);
    WaitFor(*handle);
    // One loader is for the bundle of the door and the other for the bundle of the text it refers
    // to.
    EXPECT_EQ(Loaders().AssetBundleLoaders().size(), 2u);
    EXPECT_THAT(Loaders().OverlayText(), testing::HasSubstr("(Dependence) <- "));
    const auto door = handle->GetSubstance();

    // The second call must change nothing; counting down twice would take a reference that belongs
    // to another handle.
    handle->Dispose();
    handle->Dispose();
    EXPECT_TRUE(IsEverythingReleased());
    EXPECT_FALSE(handle->IsLoadEnd());
    EXPECT_THROW(handle->GetSubstance(), std::logic_error);
    // The template keeps its text alive by itself, although the handle and both bundles are gone.
    EXPECT_EQ(door->Instantiate()->GetComponent<Sign>()->words->text, "come in");
    // The farewell lies in the same bundle as the welcome text but was never loaded, so its name
    // could be found only through a bundle that is still mounted.
    EXPECT_EQ(AssetLibrary::Get().FindByName("farewell", ".txt"), "") << "the bundle is still mounted";
}

TEST_F(Loader, HandlesShareALoaderAndLoadersShareABundle) {
    const auto first = LoadText(kWelcome), other = LoadText(kFarewell);
    WaitFor(*first);
    // A finished loader serves a new handle at once, without a frame in between. The last address
    // has another folder and extension but still finds the same loader, since both share the name
    // "welcome".
    const auto second = LoadText(kWelcome), sameName = LoadText("Elsewhere/welcome.csv");
    ASSERT_TRUE(second->IsLoadEnd());
    EXPECT_EQ(second->GetSubstance(), first->GetSubstance());
    EXPECT_EQ(sameName->GetSubstance(), first->GetSubstance());
    EXPECT_EQ(Loaders().AssetLoaders().size(), 2u);
    ASSERT_EQ(Loaders().AssetBundleLoaders().size(), 1u);
    // The bundle counts asset loaders, not handles: four handles lead to two asset loaders, hence
    // 2.
    EXPECT_EQ(Loaders().AssetBundleLoaders()[0]->GetRefCount(), 2);

    first->Dispose();
    sameName->Dispose();
    EXPECT_EQ(second->GetSubstance()->text, "come in");
    // This is the last of three handles on the welcome loader, so only now does that loader let go
    // of the bundle, and the count falls from 2 to 1.
    second->Dispose();
    EXPECT_EQ(Loaders().AssetBundleLoaders()[0]->GetRefCount(), 1);
    other->Dispose();
    EXPECT_TRUE(IsEverythingReleased());
}

TEST_F(Loader, AHandleOfAnotherKindGetsALoaderOfItsOwn) {
    // Both requests name the same image, but the kind of asset is part of what makes a loader
    // shareable, so two loaders arise and each is released separately.
    const auto sprite = QelPackageLoader::I()->LoadSpriteAsync(Address("Art/tile.png"));
    const auto texture = QelPackageLoader::I()->LoadTextureAsync(Address("Art/tile.png"));
    WaitFor(*sprite);
    WaitFor(*texture);
    ASSERT_TRUE(sprite->GetSubstance() && texture->GetSubstance());
    // The image yields two objects in no fixed order, and the one that is not a sprite appears as
    // null.
    EXPECT_THAT(sprite->GetSubstances(), testing::UnorderedElementsAre(nullptr, sprite->GetSubstance()));
    sprite->Dispose();
    EXPECT_EQ(Loaders().AssetLoaders().size(), 1u);
    texture->Dispose();
}

TEST_F(Loader, AHandleCanBeReleasedInAnyFrameOfItsLoad) {
    bool hasEnded = false;
    // Each round lets the load run one frame longer than the last, starting with none, until a
    // round sees it finished. That way a release falls into each frame of the load. The limit of
    // 30 stops the test if the load never ends.
    for (int frames = 0; !hasEnded; ++frames) {
        ASSERT_LT(frames, 30);
        const auto handle = LoadDoor();
        Step(frames);
        hasEnded = handle->IsLoadEnd();
        EXPECT_FALSE(handle->IsFatalError());
        handle->Dispose();
        // A release in the middle of a load must stop it at once, not some frames later.
        EXPECT_FALSE(Loaders().IsLoading());
        EXPECT_TRUE(IsEverythingReleased());
    }
}

TEST_F(Loader, ADroppedHandleIsReleasedAndReportedUnlessTheProgramEnds) {
    // The handle is a temporary that dies at the end of this statement without Dispose, which is
    // what gets reported as a leak.
    WaitFor(*LoadDoor());
    EXPECT_EQ(m_Log.Take("[ALOADER] メモリーリークしています。 Door"), 1);
    EXPECT_TRUE(IsEverythingReleased());

    struct Holder : Component {
        std::shared_ptr<QelAssetInstance> handle;
    };
    // One handle is owned by the scene and one by the test when the program ends. Restart must
    // dispose of both by itself, as the check on the survivor shows.
    SceneNode::Create("Holder")->AddComponent<Holder>()->handle = LoadDoor();
    const auto survivor = LoadText(kFarewell);
    WaitFor(*survivor);
    Restart();
    EXPECT_TRUE(survivor->DisposedValue());
}

TEST_F(Loader, ABadBundleEndsInAFatalError) {
    const fs::path file = BundleFileOf(kWelcome);
    const Bytes whole = *ReadFile(file);
    // The file is restored before each round, but the password is not, so that case has to stay
    // last. The renamed case puts a sound bundle under a wrong file name; the name goes into the
    // cipher along with the password, so the contents no longer decipher.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [&] { fs::remove(file); }},
        {"empty", [&] { WriteFile(file, ""); }},
        {"cut off", [&] { WriteFile(file, whole.substr(0, whole.size() - 1)); }},
        {"renamed", [&] { WriteFile(file, *ReadFile(BundleFileOf(kDoor))); }},
        {"wrong password", [&] { Settings::Set("CONTENT_PASSWORD", "abcdefghijklmnopqrstuv"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        WriteFile(file, whole);
        damage();
        ExpectFailure(kWelcome);
        // The password must not reach the log, even when it is the cause of the failure.
        EXPECT_EQ(m_Log.Take("abcdefghijklmnopqrstuv"), 0);
        EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
    }
}

TEST_F(Loader, ABundleOfTheOlderFormIsRefusedAndNotMisread) {
    // The form before the index: the magic, the number of files, and each file as it is compressed.
    BinaryWriter older{Bytes("CBUNDLE1")};
    older.Number(1);
    older.bytes += Bundle::Compress({kWelcome, "come in"});
    const fs::path file = BundleFileOf(kWelcome);
    // Reading plain bytes through the cipher stream enciphers them. Password and name are the
    // right ones here, so the load gets as far as the magic and is refused there.
    WriteFile(file, QelSeekableAesStream(std::make_shared<MemoryStream>(older.bytes),
                                         Settings::Get("CONTENT_PASSWORD"), file.filename().string())
                        .ReadToEnd());
    ExpectFailure(kWelcome);
    EXPECT_EQ(m_Log.Take("A bundle of the form CBUNDLE1 is refused: this version reads only CBUNDLE2"), 1);
    EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
}

TEST_F(Loader, ADownloadedBundleWinsEvenWhenItIsBad) {
    const fs::path builtIn = BundleFileOf(kWelcome);
    const fs::path downloaded = m_DataFolder / "Assets" / builtIn.filename();
    // The downloaded copy keeps the text "come in", while the packing below replaces the built-in
    // one with "older". The text that is loaded therefore tells which file was read.
    WriteFile(downloaded, *ReadFile(builtIn));
    Pack({{"Parts/Door.template.yaml", "{name: Door, Sign: {words: Texts/welcome.txt}}"},
          {kWelcome, "older"}});
    const auto handle = LoadText(kWelcome);
    WaitFor(*handle);
    EXPECT_EQ(handle->GetSubstance()->text, "come in");
    handle->Dispose();

    // A bad download must fail the load and not fall back to the built-in bundle, whose older
    // contents would otherwise appear unnoticed.
    WriteFile(downloaded, "rubbish");
    ExpectFailure(kWelcome);
    EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
}

/// Counts the bytes read through it, which may be read on several workers at once.
class CountingStream final : public Stream {
public:
    explicit CountingStream(std::shared_ptr<Stream> base) : m_Base(std::move(base)) {}

    size_t Read(std::span<char> buffer) override {
        const size_t count = m_Base->Read(buffer);
        // Adds what was really read, which can be less than the buffer holds. The counter is
        // atomic because workers add to it concurrently.
        read += static_cast<int64_t>(count);
        return count;
    }
    void Write(std::span<char> /*buffer*/) override { throw std::logic_error("only for reading"); }
    int64_t Seek(int64_t offset, SeekOrigin origin) override { return m_Base->Seek(offset, origin); }
    int64_t Length() const override { return m_Base->Length(); }

    std::atomic<int64_t> read = 0;

private:
    std::shared_ptr<Stream> m_Base;
};

TEST_F(Loader, OpeningABundleDeciphersOnlyItsIndexAndEachAssetWhenItIsLoaded) {
    // Random letters, which the compression cannot shrink much.
    std::minstd_rand random(7);
    Files files{{kWelcome, "come in"}};
    for (const char* path : {"Texts/story1.txt", "Texts/story2.txt", "Texts/story3.txt"}) {
        std::string& story = files[path];
        for (int i = 0; i < 20000; ++i) story += static_cast<char>('a' + random() % 26);
    }
    const fs::path file = BundleFileOf(kWelcome);
    Pack(files);
    const Bytes enciphered = ReadFile(file).value();
    // The stories hold 60000 letters out of 26, about 4.7 bits each, so even ideal compression
    // leaves some 35000 bytes. Against that size the limit of 1000 bytes below shows that opening
    // does not decipher the whole bundle.
    ASSERT_GT(enciphered.size(), 30000u);

    // As the bundle loader opens the file that it has read.
    const auto stream = std::make_shared<CountingStream>(
        std::make_shared<QelSeekableAesStream>(std::make_shared<MemoryStream>(enciphered),
                                               Settings::Get("CONTENT_PASSWORD"), file.filename().string()));
    const auto request = BundleRequest::Open(stream);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    const std::shared_ptr<Bundle> bundle = request->GetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_LT(stream->read, 1000);

    // Later limits are measured from here, so that the cost of the index is not charged to the
    // first asset.
    const int64_t opened = stream->read;
    EXPECT_EQ(FindAsset<TextAsset>(bundle->Fetch("welcome"))->text, "come in");
    EXPECT_LT(stream->read - opened, 100);

    std::vector<std::shared_ptr<AssetRequest>> stories;
    // All three requests are made before the step, so they can be read side by side, and a single
    // step has to finish them.
    for (const char* name : {"story1", "story2", "story3"}) stories.push_back(bundle->FetchAsync(name));
    Step();
    for (size_t i = 0; i < stories.size(); ++i) {
        ASSERT_TRUE(stories[i]->IsDone());
        const auto story = stories[i]->Get<TextAsset>();
        EXPECT_EQ(story ? story->text : "", files[fmt::format("Texts/story{}.txt", i + 1)]) << i;
    }
    // The bundle was opened by hand, so no loader will unmount it.
    bundle->Unload();
}

TEST_F(Loader, AnUnknownOrMistypedAssetFails) {
    fs::create_directories(m_DataFolder / "Assets");
    ExpectFailure("Texts/unknown.txt");
    EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
    // This image exists but is asked for as a text. Its bundle opens, and the failure comes only
    // when the asset is taken out, hence the other message.
    ExpectFailure("Art/tile.png");
    EXPECT_EQ(m_Log.Take("データの展開に失敗しました tile:Art/tile.png"), 1);
}

TEST_F(Loader, AFailedDependencyDoesNotFailTheAsset) {
    fs::remove(BundleFileOf(kWelcome));
    const auto handle = LoadDoor();
    WaitFor(*handle);
    // The template still arrives, with its reference left null where the text would have been.
    EXPECT_EQ(handle->GetSubstance()->Root()->GetComponent<Sign>()->words, nullptr);
    EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
    m_Log.Take(kWelcome);
    handle->Dispose();
}

TEST_F(Loader, TheResourceFolderNeedsNoBundleAndAMissingObjectIsNoError) {
    AddDocument("Shed/Rake.template", "name: Rake");
    for (const auto& [path, exists] :
         {std::pair("Shed/Rake.template", true), {"Shed\\Rake", true}, {"Shed/Hoe", false}}) {
        // The second argument selects the resource folder. A backslash or a left out extension
        // still finds the object, and a missing one ends as null without a fatal error, unlike a
        // missing asset in a bundle.
        const auto handle = QelPackageLoader::I()->LoadTemplateAsync(ASSET_PATH(path, true));
        WaitFor(*handle);
        EXPECT_FALSE(handle->IsFatalError()) << path;
        EXPECT_EQ(handle->GetSubstance() != nullptr, exists) << path;
    }
}

TEST_F(Loader, ABlockingLoadEndsWithoutFramesOrTimesOut) {
    const auto text = LoadText(kFarewell);
    text->ForceBlockLoad();
    EXPECT_EQ(text->GetSubstance()->text, "goodbye");
    text->Dispose();

    // Each reading of the clock now jumps 11 seconds, so the blocking load runs into its time
    // limit without any real waiting.
    m_Tick = 11s;
    FreezeClock();
    const auto door = LoadDoor();
    door->ForceBlockLoad();
    EXPECT_EQ(m_Log.Take("BlockLoad Timeout"), 1);
    door->Dispose();
}

TEST_F(Loader, ASweepReleasesBundlesIdleForThreeSecondsAndKeepsTheAsset) {
    FreezeClock();
    const auto handle = LoadDoor();
    WaitFor(*handle);
    const auto loader = Loaders().AssetLoaders().front();
    // At 2900 ms the bundles are still held and the sweep goes on; another 100 ms makes exactly
    // three seconds, which is already enough to release them.
    m_Now += 2900ms;
    EXPECT_TRUE(loader->SweepCounterUpdate());
    m_Now += 100ms;
    EXPECT_FALSE(loader->SweepCounterUpdate());
    EXPECT_TRUE(Loaders().AssetBundleLoaders().empty());
    EXPECT_TRUE(handle->GetSubstance());
    handle->Dispose();
}

TEST_F(Loader, OnlyTheLocalModeHasATimeBudget) {
    struct SlowLoader : QelAssetLoader {
        explicit SlowLoader(std::function<void()> step)
            : QelAssetLoader(ASSET_BANDLE_NAME(1), LOAD_MODE::LOCAL_STORAGE_LOAD), onStep(std::move(step)) {}
        // Gives back the current job, so the loader never advances and each visit of an update
        // leaves one letter.
        JOBNO NextJob() override { return onStep(), CurrentJobno(); }
        std::function<void()> onStep;
    };
    // Lets the test attach a loader of its own to a handle.
    struct Handle : QelAssetInstance {
        explicit Handle(std::shared_ptr<QelAssetLoader> loader) : QelAssetInstance(ASSET_BANDLE_NAME(1)) {
            Start(std::move(loader));
        }
    };
    struct Worker : SlowLoader {
        using SlowLoader::SlowLoader;
        // Starts past the wait for dependencies, so these loaders count as working from their
        // first step.
        JOBNO FirstJob() const override { return JOBNO::ASSET_LOADING; }
    };

    FreezeClock();
    // Oldest first; a "w" waits for its dependencies. Each step takes 3 ms.
    const std::tuple<LOAD_MODE, std::string, std::string> cases[] = {
        {LOAD_MODE::DOWNLOAD_RESOURCE_LOAD, "abcde", "edcba"},
        {LOAD_MODE::LOCAL_STORAGE_LOAD, "abcde", "edc"},
        {LOAD_MODE::LOCAL_STORAGE_LOAD, "abcww", "wwcb"},
    };
    // Newer loaders are stepped first. Without a budget all five run, taking 15 ms. In the local
    // mode e, d and c use 9 ms, and b and a are left for another update. With two waiting loaders
    // at the front, b still gets its turn, at 12 ms in all, and only a is left.
    for (const auto& [mode, names, expected] : cases) {
        std::string stepped;
        std::vector<std::unique_ptr<Handle>> handles;
        for (const char name : names) {
            // The name is captured by value because the step runs after this loop has moved on.
            const auto step = [&, name] { stepped += name, m_Now += 3ms; };
            handles.push_back(std::make_unique<Handle>(name == 'w' ? std::make_shared<SlowLoader>(step)
                                                                   : std::make_shared<Worker>(step)));
        }
        Loaders().Update(mode);
        EXPECT_EQ(stepped, expected);
    }
}

TEST_F(LoaderBoot, TheLocalModeReadsItsOwnFolder) {
    // Has to be set before the boot.
    MasteringToolSetting::Mode = MasteringToolSetting::MASTERING_MODE::LOCAL_RESOURCE;
    Boot();
    const fs::path file = BundleFileOf(kWelcome);
    // Moves the bundle out of its usual place, so that the load can succeed only from the folder
    // of the local mode.
    WriteFile(Shipped("AssetBundleCache/Android") / file.filename(), *ReadFile(file));
    fs::remove(file);
    const auto handle = LoadText(kWelcome);
    WaitFor(*handle);
    EXPECT_EQ(handle->GetSubstance()->text, "come in");
    handle->Dispose();
}

TEST_F(LoaderBoot, WithoutABundleTableTheBootEndsAndLoadsFail) {
    WriteFile(Shipped("qelassetbundledb.autogen.engine3d"), "rubbish");
    Boot();
    // The boot has to report completion even without a table, or whoever waits for its progress
    // would wait forever.
    EXPECT_EQ(QelPackageLoader::I()->GetProgress(), 1.0f);
    ExpectFailure(kWelcome);
    EXPECT_EQ(m_Log.Take("[ALOADER] NotFoundAssetBundleName : Texts/welcome.txt <- 0"), 1);
    EXPECT_EQ(m_Log.Take(kLoadFailed), 1);
}

TEST_F(LoaderBoot, ADamagedListOfBundleNamesFailsLoadsWithoutAHang) {
    // The JSON breaks off inside the list, so it cannot be parsed at all.
    WriteFile(Shipped("FAT/FAT_FNAMES.json"), R"({"FileName": [)");
    Boot();
    ExpectFailure(kWelcome);
    EXPECT_EQ(m_Log.Take("JSON"), 1);
}

TEST_F(LoaderBoot, ADamagedPathTableFailsLoads) {
    // Taken while the table is still whole: the address keeps only an index, which later cannot be
    // turned back into a path.
    const ASSET_PATH indexed = Address(kWelcome);
    ASSET_PATH::Release();
    fs::resize_file(Shipped("ASSET_IDX.autogen.psp"), 20);
    Boot();
    EXPECT_EQ(indexed.ToString(), std::nullopt);
    EXPECT_EQ(m_Log.Take("not a packed-string file"), 1);

    const auto handle = QelPackageLoader::I()->LoadTextAssetAsync(indexed);
    WaitFor(*handle);
    EXPECT_TRUE(handle->IsFatalError());
    EXPECT_EQ(m_Log.Take("データの展開に失敗しました"), 1);
    handle->Dispose();
}

TEST_F(Loader, ATextAddressBecomesItsIndexAndEqualityFollowsTheLeftOperand) {
    // The second address differs from the first only in case. It is not found in the table and
    // keeps its text, yet it counts as valid, since validity asks only for an address that is not
    // empty.
    const ASSET_PATH known = Address(kDoor), unknown = Address("parts/door.template"), none;
    EXPECT_TRUE(known.ResourcePath.empty());
    EXPECT_EQ(ASSET_PATH(known.AssetIndex).Text(), kDoor);
    EXPECT_TRUE(ASSET_PATH(kDoor, true).UseResources());
    EXPECT_TRUE(unknown.IsValid());
    EXPECT_FALSE(Address("").IsValid());

    // Equality is not symmetric: an empty address on the left equals an unknown one, but not the
    // other way round. Swapping operands can change a result; IsSameKey does tell the two apart.
    EXPECT_TRUE(none == unknown);
    EXPECT_FALSE(unknown == none);
    EXPECT_FALSE(none.IsSameKey(unknown));
}

}  // namespace
