/*
 * Turns written or imported keys into tracks and events, and answers what a playback needs to know
 * about time. ReadData hands each entry to ReadTrack or ReadEvent, which end in AddTrack and
 * AddEvent, as do the importers' methods; both keep the data in the order that later lookups rely
 * on. Playback time counts on without wrapping: WrapTime maps it into the clip, while
 * CollectEvents works on the unwrapped span, so that no lap is lost.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Text.h"
#include "engine/scene/Codec.h"

namespace engine {
namespace {

/// A key's value as channels. One number stands for all of them, and has no width.
struct Numbers {
    // Channels that a list leaves out stay 1: [2, 3] becomes (2, 3, 1, 1) with width 2.
    Vector4 values{1.0f};
    int width = 0;
};

// Tries a plain number, then true or false as 1 or 0, then a colour, then a list of one to four
// numbers. Empty means that the value isn't numeric, and the caller falls back on the written
// form.
std::optional<Numbers> ToNumbers(const Data& data) {
    if (data.IsScalar()) {
        const std::string& text = data.Text();
        if (const auto number = ParseNumber<float>(text)) return Numbers{Vector4(*number)};
        if (text == "true" || text == "false") return Numbers{Vector4(text == "true" ? 1.0f : 0.0f)};
        const bool isColor = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
        LoadContext context;
        if (isColor) return Numbers{ReadAs<Color>(data, context).ToVector(), 4};
    }
    if (!data.IsList() || data.Items().empty() || data.Items().size() > 4) return std::nullopt;
    Numbers numbers;
    for (const Data& item : data.Items()) {
        const auto number = item.IsScalar() ? ParseNumber<float>(item.Text()) : std::nullopt;
        if (!number) return std::nullopt;
        numbers.values[numbers.width++] = *number;
    }
    return numbers;
}

/// Splits "Path/To/Node/Class.field.x".
AnimationTrack NameTrack(const Data& data) {
    AnimationTrack track;
    std::string_view name = data.Key();
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        track.node = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        // The position in the string modulo 4 maps both spellings to one index: "a" is at 7 and
        // gives 3, the same as "w". "Arm/Image.color.a" thus becomes node "Arm", component
        // "Image", property "color", channel 3.
        if (const size_t channel = std::string_view("xyzwrgba").find(name.back()); channel != name.npos) {
            track.channel = static_cast<int>(channel % 4);
            name.remove_suffix(2);
        }
    }
    // Only the first dot divides class from property, so "Renderer.material._BaseColor" keeps
    // "material._BaseColor" whole. The prefix "rect." is short for RectTransform.
    if (const size_t dot = name.find('.'); dot != name.npos) {
        track.component = name.starts_with("rect.") ? "RectTransform" : name.substr(0, dot);
        name.remove_prefix(dot + 1);
    } else if (name != "position" && name != "rotation" && name != "scale" && name != "active") {
        data.Fail(data.Key() + " is neither position, rotation, scale or active, nor Class.field");
    }
    track.property = name;
    return track;
}

AnimationTrack VectorTrack(std::string node, std::string property,
                           const std::vector<Keyframe<Vector3>>& keys) {
    AnimationTrack track;
    track.node = std::move(node);
    track.property = std::move(property);
    for (const auto& key : keys) track.keys.push_back({key.time, Vector4(key.value, 0.0f), key.ease});
    return track;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromYaml(std::string_view yaml, std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    LoadContext context;
    clip->ReadData(Data::FromYaml(yaml, name), context);
    // Set after reading, so the argument wins over a "name" in the text.
    clip->SetName(std::move(name));
    return clip;
}

void AnimationClip::ReadData(const Data& data, LoadContext&) {
    data.AllowOnly({"name", "tracks", "events", "ease", "length", "loop"});
    if (const Data* name = data.Find("name")) SetName(name->Text());
    // The clip's ease is read before the tracks, because their keys take it as the default.
    const Ease ease = data.Find("ease") ? ReadEase(data["ease"]) : Ease::Linear;
    for (const Data& track : data.Optional("tracks").Members()) ReadTrack(track, ease);
    for (const Data& event : data.Optional("events").Members()) ReadEvent(event.KeyAsValue().Float(), event);
    // Tracks and events have stretched the length by now. A written length comes after them in
    // order to replace the result, even with a shorter one.
    if (const Data* length = data.Find("length")) m_Length = length->Float();
    if (const Data* loop = data.Find("loop")) m_Looping = loop->Bool();
}

void AnimationClip::ReadTrack(const Data& data, Ease ease) {
    AnimationTrack track = NameTrack(data);
    track.relative = data.IsMap() && data.Find("relative") && data["relative"].Bool();
    track.written = ReadKeyframes(data, ease, {"relative"});
    if (track.written.empty()) data.Fail("a track needs a key");

    int width = 0;
    for (const Keyframe<Data>& key : track.written) {
        if (const std::optional<Numbers> numbers = ToNumbers(key.value)) {
            track.keys.push_back({key.time, numbers->values, key.ease});
            width = std::max(width, numbers->width);
        } else if (key.value.IsScalar() && key.value.Text().find('.') != std::string::npos) {
            const AssetList assets = AssetLibrary::Get().LoadAll(Split(key.value.Text(), '#').front());
            m_KeyedAssets.insert(m_KeyedAssets.end(), assets.begin(), assets.end());
        }
    }
    // It is all or nothing: a single key that isn't a number empties the numeric keys, and the
    // track then lives by its written ones.
    if (track.keys.size() != track.written.size()) track.keys.clear();
    // A positive width means that some key was a list or a colour, which can't drive a single
    // channel.
    if (track.channel >= 0 && (width > 0 || track.keys.empty()))
        data.Fail("one channel takes single numbers");
    // Plain numbers leave the width at 4, so a scale key of 2 drives all channels with 2.
    if (width > 0) track.width = width;
    AddTrack(std::move(track));
}

void AnimationClip::ReadEvent(float time, const Data& data) {
    // A list holds several events for the same time; each is read as if it stood alone.
    if (data.IsList()) {
        for (const Data& item : data.Items()) ReadEvent(time, item);
        return;
    }
    if (data.IsMap()) data.AllowOnly({"call", "arg"});
    AnimationEvent event{time, data.IsMap() ? data["call"].Text() : data.Text()};
    // "Arm/Door.Open" is split into target "Arm" and function "Door.Open".
    if (const size_t slash = event.function.rfind('/'); slash != std::string::npos) {
        event.target = event.function.substr(0, slash);
        event.function.erase(0, slash + 1);
    }
    if (data.IsMap()) event.argument = data.Optional("arg");
    if (event.argument.IsScalar()) event.intParameter = ParseNumber<int>(event.argument.Text()).value_or(0);
    // Only events read from data stretch the clip; AddEvent by itself leaves the length alone.
    m_Length = std::max(m_Length, time);
    AddEvent(std::move(event));
}

void AnimationClip::AddTrack(AnimationTrack track) {
    if (track.keys.empty() && track.written.empty()) return;
    // The last key counts as the latest, so the keys must arrive sorted by time.
    m_Length = std::max(m_Length, track.keys.empty() ? track.written.back().time : track.keys.back().time);
    m_Tracks.push_back(std::move(track));
}

void AnimationClip::AddPositionTrack(std::string node, const std::vector<Keyframe<Vector3>>& keys) {
    AddTrack(VectorTrack(std::move(node), "position", keys));
}

void AnimationClip::AddScaleTrack(std::string node, const std::vector<Keyframe<Vector3>>& keys) {
    AddTrack(VectorTrack(std::move(node), "scale", keys));
}

void AnimationClip::AddRotationTrack(std::string node, const std::vector<Keyframe<Quaternion>>& keys) {
    AnimationTrack track = VectorTrack(std::move(node), "quaternion", {});
    for (const auto& key : keys) {
        // Of a rotation's two quaternions, the one nearer to the previous key gives the short way round.
        Vector4 value(key.value.x, key.value.y, key.value.z, key.value.w);
        if (!track.keys.empty() && glm::dot(track.keys.back().value, value) < 0.0f) value = -value;
        track.keys.push_back({key.time, value, key.ease});
    }
    AddTrack(std::move(track));
}

float AnimationClip::WrapTime(double seconds) const {
    if (m_Length <= 0.0f) return 0.0f;
    // Rounding down also brings negative times into the clip: with a length of 2, 5 becomes 1 and
    // -0.5 becomes 1.5.
    if (m_Looping) seconds -= std::floor(seconds / m_Length) * m_Length;
    return std::clamp(static_cast<float>(seconds), 0.0f, m_Length);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound places an event after those of the same time, so they keep the order in
    // which they were added.
    const auto place = std::ranges::upper_bound(m_Events, event.time, {}, &AnimationEvent::time);
    m_Events.insert(place, std::move(event));
}

void AnimationClip::CollectEvents(double from, double to, bool starting,
                                  std::vector<AnimationEvent>& met) const {
    if (m_Events.empty() || to < from) return;
    // Rounding must not put an event off to the frame after that which reaches its time.
    constexpr double kSlack = 1e-5;
    from += starting ? -kSlack : kSlack;
    to += kSlack;

    const bool laps = m_Looping && m_Length > 0.0f;
    const double firstLap = laps ? std::floor((from + kSlack) / m_Length) : 0.0;
    const double lastLap = laps ? std::floor(to / m_Length) : 0.0;
    // Just before a lap's end, the slack can already round up to the next lap while an event at
    // that end is still due, so a running playback looks one lap further back. A starting one must
    // not: from 0, an event at the clip's end would count as time 0 of the lap before.
    for (double lap = starting || !laps ? firstLap : firstLap - 1.0; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : m_Events) {
            const double time = lap * m_Length + event.time;
            // With a length of 2 and an event at 0.5, a span from 1 to 3 meets it once, at 2.5 in
            // the second lap.
            if (time > from && time <= to) met.push_back(event);
        }
    }
}

}  // namespace engine
