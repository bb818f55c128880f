/*
 * Pins down the conventions and the failure behaviour of the base layer: rotation order, text
 * encodings, enum names, parsed data, settings, file writing, random numbers and lists that change
 * during a walk. The tests share no state and run without the engine fixture; those that need
 * files make a temporary folder of their own. Many feed in broken input and check the kind of
 * error and the position it names.
 */
#include "engine/base/Data.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/LiveList.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBackPositive) {
    // z takes right to up, x takes up to forward, and y takes forward to right.
    EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * kRight, kForward), 1e-5f);
    // The full turn takes right to up, up to forward and forward back to right. In the reverse
    // order, y then x then z, the same angles would end at left.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);

    // Negative angles come back with 360 added. With x at 90, y and z turn about the same axis, so
    // just their difference can be recovered: 40 - 10 = 30 is given to y, and z becomes 0.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{90, 40, 10}, {90, 30, 0}}};
    for (const auto& [written, read] : cases)
        EXPECT_LT(glm::distance(ToEuler(FromEuler(written)), read), 1e-2f);
    // A tiny negative angle must read as 0, not wrap to almost 360.
    EXPECT_EQ(ToEuler(FromEuler({-1e-6f, 0, 0})), Vector3(0));
}

TEST(Math, LookingSurvivesZeroAndVerticalDirections) {
    EXPECT_EQ(LookRotation(Vector3(0)), kNoRotation);
    // Straight up and down are the hard cases: the direction is then parallel to the up axis, and
    // their cross product gives no sideways axis.
    for (const Vector3 direction : {kUp, -kUp, -kForward, Normalized({1, 2, 3})}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
    }
    // The length of 2 is kept while the direction turns 45 of the 90 degrees, so both parts are 2
    // * cos(45°) = 1.41421.
    EXPECT_LT(glm::distance(RotateTowards(kForward * 2.0f, kRight, kPi / 4), Vector3(1.41421f, 0, 1.41421f)),
              1e-4f);
}

TEST(Text, InvalidUtf8IsReplacedAndValidTextSurvivesEveryEncoding) {
    const std::string text = "a星🌟";
    // The last character lies outside the 16-bit range and takes a surrogate pair: 1 + 1 + 2
    // units.
    EXPECT_EQ(ToUtf16(text).size(), 4u);
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // Each bad byte yields its own replacement: two for the overlong pair C0 80 and two for the
    // three-byte sequence cut short after E6 98.
    EXPECT_EQ(ToUtf32("\xC0\x80x\xE6\x98"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

struct Holder {
    enum class Suit { NONE = -1, HEARTS, SPADES = 7 };
};
// LARGE shares its value with BIG, so a value alone can't tell them apart: parsing accepts either
// name, and writing gives BIG.
enum class Wide { SMALL, BIG = 10000, LARGE = BIG };
ENGINE_ENUM_NAMES(Wide, SMALL, BIG, LARGE)

TEST(Enum, NamesAreFoundByScanOrByList) {
    EXPECT_EQ(EnumOf<Holder::Suit>().name, "Suit");
    EXPECT_EQ(EnumOf<Holder::Suit>().members.size(), 3u);
    EXPECT_EQ(EnumName(Holder::Suit::SPADES), "SPADES");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(Holder::Suit{3}), "3");
    EXPECT_EQ(ParseEnum<Holder::Suit>("NONE"), Holder::Suit::NONE);
    EXPECT_EQ(ParseEnum<Holder::Suit>("hearts"), std::nullopt);
    EXPECT_EQ(EnumName(*ParseEnum<Wide>("LARGE")), "BIG");
}

TEST(Data, KeepsOrderMergesAndPlacesThroughItsBinaryForm) {
    const Bytes binary =
        Data::FromYaml("base: &b {x: 1, y: 2}\n\nitem: {y: five, <<: *b}", "f.yaml").ToBinary();
    const Data item = Data::FromBinary(binary)["item"];
    EXPECT_EQ(item.Members()[0].Key(), "y");
    EXPECT_EQ(item["x"].Int(), 1);
    EXPECT_THAT([&] { item["y"].Int(); }, ThrowsMessage<DataError>(HasSubstr("f.yaml:3: expected a whole")));
    for (size_t size = 0; size < binary.size(); ++size)
        EXPECT_ANY_THROW(Data::FromBinary(binary.substr(0, size)));
}

TEST(Data, MalformedYamlNamesFileAndLine) {
    // A repeated key, a stray brace and an alias inside its own anchor, each placed on the second
    // line.
    for (const char* yaml : {"a: 1\na: 2", "a: 1\nb: }", "a: 1\nb: &x [*x]"}) {
        EXPECT_THAT([&] { Data::FromYaml(yaml, "f"); }, ThrowsMessage<DataError>(HasSubstr("f:2:"))) << yaml;
    }
}

TEST(Settings, MistakesNameTheLineButNeverQuoteTheFile) {
    const test::TemporaryFolder folder;
    for (const char* json : {"{\n\"PASSWORD\": \"secret}", "{\n\"PASSWORD\": [\"secret\"]}"}) {
        WriteFile(folder / "s.json", json);
        EXPECT_THAT([&] { Settings::Load(folder / "s.json"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("s.json:2:"), Not(HasSubstr("secret")))));
    }
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const test::TemporaryFolder folder;
    WriteFile(folder / "deep/flag", "old");
    // Writing to /dev/full fails as if the disk were full. The link must bear the temporary name
    // that WriteFile uses; under another name the write would succeed and nothing would throw.
    std::filesystem::create_symlink("/dev/full", folder / "deep/flag.tmp");
    EXPECT_THROW(WriteFile(folder / "deep/flag", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "deep/flag"), "old");
    EXPECT_EQ(ReadFile(folder / "deep"), std::nullopt);
}

TEST(Random, CoversItsRangeAndObeysAScript) {
    Random random(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    // The upper bound of a whole-number range is excluded: Range(-1, 2) gives -1, 0 and 1.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // Scripted values are handed out in order, one for each call, as the results themselves.
    random.Script({7, 0.25});
    EXPECT_EQ(random.Range(0, 10), 7);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
}

TEST(Lists, MayChangeWhileTheyAreWalked) {
    int items[] = {0, 1, 2, 3};
    LiveList<int> list;
    for (int i = 0; i < 3; ++i) list.Add(&items[i]);
    std::vector<int> seen;
    list.ForEach([&](int& item) {
        seen.push_back(item);
        // While visiting 0, the callback removes that item and one still ahead, and adds another.
        // The walk must skip the removed 2 and still reach the new 3.
        if (item != 0) return;
        list.Remove(&items[0]);
        list.Remove(&items[2]);
        list.Add(&items[3]);
    });
    EXPECT_THAT(seen, ElementsAre(0, 1, 3));

    Event<> event;
    // The first listener clears the list it is being called from, itself included, so the second
    // must be passed over in the same Invoke.
    event.Add([&] { event.RemoveAll(); });
    event.Add([] { FAIL() << "a removed listener ran"; });
    event.Invoke();
}

}  // namespace
}  // namespace engine
