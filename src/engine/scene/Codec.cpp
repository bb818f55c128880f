/*
 * Converts single data nodes to plain engine values, and enumeration names to numbers. Codec.h
 * chooses among the ReadPlain overloads by the type of the field. Vectors, rotations and
 * rectangles share one reader of N numbers, and colours use either that or the hex reader. A wrong
 * count, a malformed colour or an unknown name ends in the node's Fail.
 */
#include "engine/scene/Codec.h"

#include <fmt/core.h>

#include "engine/base/Text.h"

namespace engine::detail {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const Data& data) {
    // A lone number fills all components, so 2 read as a Vector3 gives (2, 2, 2).
    if (data.IsScalar()) return glm::vec<N, float>(data.Float());
    if (data.Items().size() != N) data.Fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = data.Items()[i].Float();
    return vector;
}

Color32 ReadHexColor(const Data& data) {
    // Six digits get an opaque alpha: "#FF8000" becomes "#FF8000FF", which splits into the bytes
    // 255, 128, 0 and 255.
    const std::string digits = data.Text().size() == 7 ? data.Text() + "FF" : data.Text();
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Parsing stops at the first character that is not a hex digit, so "#FF80G0" ends short of
    // `end` and is refused.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        data.Fail(fmt::format("expected a colour like \"#RRGGBB\", not \"{}\"", data.Text()));
    }
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

void ReadPlain(bool& value, const Data& data) {
    value = data.Bool();
}

void ReadPlain(float& value, const Data& data) {
    value = data.Float();
}

void ReadPlain(double& value, const Data& data) {
    value = data.Double();
}

void ReadPlain(std::string& value, const Data& data) {
    value = data.IsNull() ? "" : data.Text();
}

void ReadPlain(Vector2& value, const Data& data) {
    value = ReadVector<2>(data);
}

void ReadPlain(Vector3& value, const Data& data) {
    value = ReadVector<3>(data);
}

void ReadPlain(Vector4& value, const Data& data) {
    value = ReadVector<4>(data);
}

void ReadPlain(Vector2Int& value, const Data& data) {
    // Fractions are rounded, not cut off: 2.7 becomes 3.
    value = glm::round(ReadVector<2>(data));
}

void ReadPlain(Quaternion& value, const Data& data) {
    value = FromEuler(ReadVector<3>(data));
}

void ReadPlain(Color& value, const Data& data) {
    if (data.IsNull()) data.Fail("expected a colour; one that starts with # needs quotes");
    if (data.IsScalar()) {
        value = Color::From(ReadHexColor(data));
    } else {
        // Three numbers get an alpha of 1; a list of another length must have four.
        value =
            Color::From(data.Items().size() == 3 ? Vector4(ReadVector<3>(data), 1.0f) : ReadVector<4>(data));
    }
}

void ReadPlain(Color32& value, const Data& data) {
    Color color;
    ReadPlain(color, data);
    value = color.ToBytes();
}

void ReadPlain(Rect& value, const Data& data) {
    const Vector4 numbers = ReadVector<4>(data);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Data& value, const Data& data) {
    value = data;
}

int64_t ReadEnum(const EnumInfo& info, const Data& data) {
    // Names go first. A number is the fallback and is returned as written, without a lookup among
    // the members.
    if (const auto value = info.ValueOf(data.Text())) return *value;
    if (const auto number = ParseNumber<int64_t>(data.Text())) return *number;
    data.Fail(fmt::format("{} has no member \"{}\"", info.name, data.Text()));
}

}  // namespace engine::detail
