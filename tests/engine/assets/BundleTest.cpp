/*
 * Packs small bundles in memory, opens them through asynchronous requests and checks what can be
 * fetched from whole, incomplete and damaged data. One bundle holds two texts, the other a letter
 * that refers to one of them, so loading the letter crosses from one bundle to the other. Opening
 * and fetching finish during a frame, which is why the tests step the engine before they look at a
 * result.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Binary.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Letter : Asset {
    static void Reflect(Type<Letter>& type) { type.Field("body", &Letter::body); }
    std::shared_ptr<TextAsset> body;
};

class Bundles : public test::EngineTest {
protected:
    Bundles() { RegisterDocumentKind(".letter", TypeOf<Letter>()); }

    // Gives null when the data can't be opened. A request must not be done before the frame that
    // follows it, even for bad data.
    std::shared_ptr<Bundle> Open(const Bytes& bytes) {
        const auto request = BundleRequest::Open(std::make_shared<MemoryStream>(bytes));
        EXPECT_FALSE(request->IsDone());
        Step();
        EXPECT_TRUE(request->IsDone());
        return request->GetBundle();
    }

    const Bytes m_Texts =
        Bundle::Pack({Bundle::Compress({"b/two.txt", "2"}), Bundle::Compress({"a/one.txt", "1"})});
    // The letter names its text twice: in the body, as the reference to resolve, and in the last
    // list, as a dependency. The text itself is not packed here.
    const Bytes m_Letters = Bundle::Pack({Bundle::Compress(
        {"mail.letter", Data::FromYaml("body: b/two.txt", "mail").ToBinary(), {}, {"b/two.txt"}})});
};

TEST_F(Bundles, AFetchReachesIntoOtherBundlesAndOutlivesThem) {
    auto texts = Open(m_Texts);
    auto letters = Open(m_Letters);
    EXPECT_TRUE(texts->Fetch("three").empty());
    texts->FetchAsync("one");  // Dropped while it is under way.
    const auto request = letters->FetchAsync("mail");
    // Both bundles go away while the letter is still being fetched, so the request has to keep
    // what it needs until the next frame.
    texts->Unload();
    letters = nullptr;
    Step();

    const auto letter = request->Get<Letter>();
    ASSERT_TRUE(letter && letter->body);
    EXPECT_EQ(letter->Name(), "mail");
    EXPECT_EQ(letter->body->text, "2");
    // The text is still found because the letter holds it, and it is the same object, not a second
    // copy. Nothing holds a/one.txt, so it went with its bundle.
    EXPECT_EQ(AssetLibrary::Get().Load<TextAsset>("b/two.txt"), letter->body);
    EXPECT_FALSE(AssetLibrary::Get().Load<TextAsset>("a/one.txt"));
}

TEST_F(Bundles, AMissingDependencyIsReportedButDoesNotFailTheAsset) {
    const auto letter = FindAsset<Letter>(Open(m_Letters)->Fetch("mail"));
    ASSERT_TRUE(letter);
    EXPECT_FALSE(letter->body);
    EXPECT_EQ(m_Log.Take("mail:1: there is no TextAsset \"b/two.txt\""), 1);
}

TEST_F(Bundles, DamagedDataGivesNoBundle) {
    // Tries every incomplete length, from no bytes to all but one; a surplus byte at the end is
    // refused as well.
    for (size_t size = 0; size < m_Texts.size(); ++size) EXPECT_FALSE(Open(m_Texts.substr(0, size))) << size;
    EXPECT_FALSE(Open(m_Texts + "x"));

    BinaryWriter absurd{m_Texts.substr(0, 8)};
    // Keeps the first eight bytes and puts 2^60 where the next number is read, a value far beyond
    // the data present.
    absurd.Number(uint64_t{1} << 60);
    EXPECT_FALSE(Open(absurd.bytes));

    const auto request = BundleRequest::Open(m_DataFolder.Path());
    Step();
    EXPECT_TRUE(request->IsDone() && !request->GetBundle());
}

TEST_F(Bundles, AFlippedBitNeverYieldsWrongContents) {
    for (size_t i = 0; i < m_Texts.size(); ++i) {
        Bytes damaged = m_Texts;
        damaged[i] ^= 0x10;
        const auto bundle = Open(damaged);
        // A flipped bit may spoil the opening, spoil the fetch or miss this text altogether. Each
        // is fine as long as a text that does arrive still reads "2".
        const auto text = bundle ? FindAsset<TextAsset>(bundle->Fetch("two")) : nullptr;
        EXPECT_TRUE(!text || text->text == "2") << i;
    }
    EXPECT_GT(m_Log.Take("Cannot load"), 0);
}

}  // namespace
}  // namespace engine
