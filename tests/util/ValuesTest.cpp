/*
 * Checks small value types at the limits where their rules change: colours, timed changes, turned
 * rectangles, enumerations stored as text, and integers packed into a chosen number of bits.
 * Tables of cases pair an input with its result and, for text, with the warnings it causes. The
 * last test sends a record's fields through one bit stream, where each copy's return value tells
 * where the next field starts.
 */
#include "support/EngineTest.h"
#include "util/values/BitValue.h"
#include "util/values/ColorExtensions.h"
#include "util/values/EditorAttributes.h"
#include "util/values/EnumString.h"
#include "util/values/HitRect.h"
#include "util/values/Range.h"
#include "util/values/ValueChangeParam.h"

namespace {

using engine::Color;
using engine::Color32;

TEST(Colors, OnlyWhatCannotBeDisplayedGetsAnExposure) {
    // A largest channel outside the displayable range is scaled to 191, and the exposure holds the
    // rest: for 2 that is log2(2 x 255 / 191) = 1.417. The dark 0.002 is lifted in the same way,
    // with a negative exposure. Black stays as it is, and an alpha of 7 is merely clamped.
    const std::tuple<Color, Color32, float> cases[] = {
        {{0.5f, 0.25f, 0, 1}, {128, 64, 0, 255}, 0},
        {{0, 0, 0, 7}, {0, 0, 0, 255}, 0},
        {{2, 1, 0, 0.5f}, {191, 96, 0, 128}, 1.417f},
        {{0.002f, 0, 0, 1}, {191, 0, 0, 255}, -8.549f},
    };
    for (const auto& [color, base, exposure] : cases) {
        EXPECT_EQ(ColorExtensions::DecomposeHdrColor2(color).first, base);
        EXPECT_NEAR(ColorExtensions::DecomposeHdrColor2(color).second, exposure, 1e-3f);
    }
    // Exposure 1 doubles the colour channels and leaves alpha alone.
    EXPECT_EQ(ColorExtensions::ToHDRColor({1, 0.5f, 0, 0.5f}, 1), (Color{2, 1, 0, 0.5f}));
}

TEST(ChangeParams, NeedACurveAndATimeAndNeverOvershoot) {
    engine::LoadContext context;
    qel::FloatChangeParam param(10, 10);
    engine::ReadValue(param, engine::Data::FromYaml("{m_EndValue: 20, m_Curve: {0: 0, 1: 2}}", ""), context);
    // No change time has been set yet, so the start value is returned.
    EXPECT_EQ(param.GetValue(1), 10);
    param.m_ChangeTime = 4;
    // 1 of 4 seconds is 0.25, where the curve gives 0.5, so the value is 10 + 0.5 x 10 = 15. Later
    // the curve reaches 2, but the value stops at the end value 20.
    EXPECT_EQ(param.GetValue(1), 15);
    EXPECT_EQ(param.GetValue(9), 20);
    EXPECT_EQ(QelEngineBase::RangeFloat(5, 3).Max(), 5);
}

TEST(HitRect, TurnsWithItsAngleAndIncludesItsBorder) {
    // The first two numbers are the centre. Turned by 90 degrees, the 10 by 2 rectangle reaches 5
    // up and down but only 1 to each side.
    EXPECT_TRUE(qel::HitRect(0, 0, 10, 2, 90).IsInside(0, 4));
    EXPECT_FALSE(qel::HitRect(0, 0, 10, 2, 90).IsInside(4, 0));
    // Given as a Rect, the first two numbers are the corner, so the right border lies at x = 5.
    EXPECT_TRUE(qel::HitRect({-5, -1, 10, 2}, 0).IsInside(5, 0));
}

// The int8_t matters below: it makes -128 the lowest number accepted and 128 too large.
enum class Flavour : int8_t { PLAIN, SWEET, SOUR };

TEST(EnumString, ReadsNamesListsAndNumbersAndWarnsOfAnythingElse) {
    test::LogCapture log;
    qel::EnumString<Flavour> stored;
    EXPECT_EQ(stored.m_Str, "PLAIN");
    // Each case holds the text, the value and the count of warnings. Listed names combine to 1 + 2
    // = 3, and a number needs no matching member. Whatever can't be read gives 0 and one warning.
    const std::tuple<const char*, int, int> cases[] = {
        {" SOUR ", 2, 0}, {"SWEET, SOUR", 3, 0}, {"+5", 5, 0},    {"-128", -128, 0},
        {"128", 0, 1},    {"sour", 0, 1},        {"SOUR,", 0, 1}, {"", 0, 1},
    };
    for (const auto& [text, value, warnings] : cases) {
        stored.m_Str = text;
        EXPECT_EQ(static_cast<int>(stored.Value()), value) << text;
        EXPECT_EQ(log.Take("EnumString[Flavour]に不明な値"), warnings) << text;
    }
}

TEST(BitValue, RefusesWhatItsWidthOrLengthCannotHold) {
    test::LogCapture log;
    // Five bits with a sign hold -16 to 15, here for two elements.
    BitValue<int> small(5, 2);
    EXPECT_TRUE(small.Set({-16, 15}));
    // Each call must return false for the next one to run, so all four refusals are exercised.
    EXPECT_FALSE(small.Set(16) || small.Set(-17) || small.Set(0, 2) || BitValue<uint8_t>(4).Set(16));
    // An index past the end is logged and still answered, while a negative one throws.
    EXPECT_EQ(small.Get(5), -16);
    EXPECT_EQ(small.ToString(), "[-16,15]");
    EXPECT_EQ(log.Take("設定値が最大値を越えています 16 <= 16"), 2);
    EXPECT_EQ(log.Take("設定値が最小値を下回っています -16 > -17"), 1);
    EXPECT_EQ(log.Take("配列インデックスが最大値を越えています 2 <= 2") + log.Take("5 <= 2"), 2);
    EXPECT_THROW(small.Get(-1), std::out_of_range);
    // The width must lie between 1 and 64 bits.
    EXPECT_THROW(BitValue<int>(0), std::out_of_range);
    EXPECT_THROW(BitValue<int>(65), std::out_of_range);
}

TEST(BitValue, FieldsOfARecordPassThroughOneStream) {
    struct Record {
        BitValue<int8_t> sign{1};
        BitValue<int64_t> wide;
        BitValue<bool> flag;
        int plain = 0;
    } from, to;
    from.sign[0] = -1;
    from.wide.Set(INT64_MIN);

    BitArray stream(1 + 64 + 32);
    // A signed field of one bit holds 0 or -1. Its copy returns 1, the place where the next field
    // starts.
    const int offset = BitValueBase::FieldToBitValue(&Record::sign, from)->CopyTo(stream, 0);
    from.wide.CopyTo(stream, offset);
    // Sets the last bit of the flag, whose default width of 32 bits fills the rest of the stream.
    stream.back() = true;
    // CopyFrom returns the count of bits it read, so the sum 1 + 64 is the offset of the flag.
    to.flag.CopyFrom(stream, to.sign.CopyFrom(stream, 0) + to.wide.CopyFrom(stream, offset));
    EXPECT_EQ(to.sign.Get(), -1);
    EXPECT_EQ(to.wide.Get(), INT64_MIN);
    EXPECT_TRUE(!to.flag.Get() && to.flag.GetArray()[0]);
    EXPECT_FALSE(BitValueBase::FieldToBitValue(&Record::plain, from));
    // 40 + 64 bits would run past the stream's 97.
    EXPECT_THROW(to.wide.CopyFrom(stream, 40), std::out_of_range);

    // Bits taken before Clear must keep their old content.
    const auto before = to.sign.Bits();
    to.sign.Clear();
    EXPECT_TRUE((*before)[0] && to.sign.IsRange(0, 0));
}

}  // namespace
