/*
 * Turns a data map into keys sorted by time, as KeyIndexAt and SampleKeys need, and splits an ease
 * off a key's value where one is written.
 */
#include "engine/animation/Keyframes.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

Keyframe<Data> ReadKey(float time, const Data& data, Ease ease) {
    Keyframe<Data> key{time, data, ease};
    if (!data.IsList() || data.Items().size() < 2) return key;
    const Data& last = data.Items().back();
    // A last item that is a number belongs to the value: [1, 2] stays whole, [1, 2, outBack] gives
    // [1, 2] with outBack, and [5, outBack] gives a plain 5.
    if (!last.IsScalar() || ParseNumber<float>(last.Text())) return key;

    key.ease = ReadEase(last);
    key.value.Children().pop_back();
    if (data.Items().size() == 2) key.value = data.Items().front();
    return key;
}

}  // namespace

Ease ReadEase(const Data& data) {
    const std::optional<Ease> ease = ParseEase(data.Text());
    if (!ease) data.Fail("there is no ease called " + data.Text());
    return *ease;
}

std::vector<Keyframe<Data>> ReadKeyframes(const Data& data, Ease ease,
                                          std::initializer_list<std::string_view> options) {
    if (!data.IsMap()) return {{0.0f, data, ease}};
    // Serves the keys that name no ease of their own.
    if (const Data* own = data.Find("ease")) ease = ReadEase(*own);

    std::vector<Keyframe<Data>> keys;
    for (const Data& member : data.Members()) {
        if (member.Key() == "ease" || std::ranges::count(options, member.Key())) continue;
        keys.push_back(ReadKey(member.KeyAsValue().Float(), member, ease));
    }
    std::ranges::stable_sort(keys, {}, &Keyframe<Data>::time);
    return keys;
}

}  // namespace engine
