/*
 * Builds a timeline's tree of tracks and clips from parsed data, and keeps the registry that turns
 * a family's name into a track. ReadTracks sorts each member into track, group or plain nesting,
 * and ReadClips and ReadClip then fill the tracks. Families must be registered before the data is
 * read, or their keys are refused or taken for groups. AddTrack and AddClip set the raw pointers
 * that lead back to the owners.
 */
#include "engine/timeline/TimelineAsset.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/Data.h"

namespace engine {
namespace {

// Made at the first call, so a family can be registered even while other statics are still being
// initialised.
std::map<std::string, Track::Factory, std::less<>>& Families() {
    static std::map<std::string, Track::Factory, std::less<>> families;
    return families;
}

void CollectClipTracks(std::span<const std::unique_ptr<Track>> tracks, std::vector<Track*>& found) {
    for (const auto& track : tracks) {
        if (!track->IsGroup()) found.push_back(track.get());
        CollectClipTracks(track->Children(), found);
    }
}

Data Without(Data map, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) map.Erase(key);
    return map;
}

// The end is `to`, or start plus `for`, or the timeline's length, and is then cut to that length.
// With a length of 10, a clip at 8 for 5 seconds ends at 10 instead of 13, and one at 10 fails
// because nothing of it is left.
void ReadClip(Track& track, const Data& data, const Data& length, LoadContext& context) {
    if (!data.IsMap()) data.Fail("expected a clip: a map of its times and settings");
    const Data* at = data.Find("at");
    const Data* to = data.Find("to");
    const Data* span = data.Find("for");
    if (to && span) data.Fail("a clip has either \"to\" or \"for\"");
    if (!to && !span && length.IsNull())
        data.Fail("a clip needs \"to\" or \"for\", or its timeline a \"length\"");

    const double start = at ? at->Double() : 0.0;
    double end = to ? to->Double() : span ? start + span->Double() : length.Double();
    if (!length.IsNull()) end = std::min(end, length.Double());
    if (start < 0.0 || end <= start) data.Fail(fmt::format("a clip cannot last from {} to {}", start, end));

    // Added before it reads its settings, so the asset can already ask for its place while
    // reading. The placing keys are taken out, since the default ReadSettings allows no key.
    TimelineClip& clip = track.AddClip(track.NewClip(), start, end);
    if (const Data* label = data.Find("label")) clip.displayName = label->Text();
    clip.asset->ReadSettings(Without(data, {"at", "to", "for", "label"}), context);
}

// Takes a list of clips, a map with "clips" beside the track's settings, or one bare clip. Only
// the map form calls the track's ReadSettings, and does so before its clips are read.
void ReadClips(Track& track, const Data& data, const Data& length, LoadContext& context) {
    if (data.IsList()) {
        for (const Data& clip : data.Items()) {
            if (!clip.IsNull()) ReadClip(track, clip, length, context);
        }
    } else if (const Data* clips = data.IsMap() ? data.Find("clips") : nullptr) {
        track.ReadSettings(Without(data, {"clips"}), context);
        ReadClips(track, *clips, length, context);
    } else {
        ReadClip(track, data, length, context);
    }
}

}  // namespace

void ClipAsset::ReadSettings(const Data& settings, LoadContext&) {
    settings.AllowOnly({});
}

void Track::RegisterFamily(std::string_view family, Factory factory) {
    Families().emplace(family, factory);
}

std::unique_ptr<Track> Track::Create(std::string_view family) {
    const auto found = Families().find(family);
    return found != Families().end() ? found->second() : nullptr;
}

const std::string& Track::ParentName() const {
    return m_Group ? m_Group->Name() : m_Timeline->Name();
}

// The clip has its own allocation, so the asset's pointer back to it holds while m_Clips grows.
// `asset` must not be null.
TimelineClip& Track::AddClip(std::unique_ptr<ClipAsset> asset, double start, double end) {
    TimelineClip& clip = *m_Clips.emplace_back(new TimelineClip{start, end, {}, std::move(asset), this});
    clip.asset->m_TimelineClip = &clip;
    return clip;
}

void Track::ReadSettings(const Data& settings, LoadContext&) {
    settings.AllowOnly({});
}

void TimelineAsset::ReadData(const Data& data, LoadContext& context) {
    data.AllowOnly({"name", "length", "tracks"});
    if (const Data* name = data.Find("name")) SetName(name->Text());
    m_Tracks.clear();
    ReadTracks(data.Optional("tracks"), nullptr, data.Optional("length"), context);
}

// The key up to '#' picks the family: "Move#2" makes a track of family "Move" that is named
// "Move#2". A key that starts with '#' adds no level, and its members join the current group. A
// family's name wins over a group's.
void TimelineAsset::ReadTracks(const Data& tracks, Track* group, const Data& length, LoadContext& context) {
    for (const Data& member : tracks.Members()) {
        if (member.IsNull()) continue;
        const std::string name = member.Key().substr(0, member.Key().find('#'));
        if (name.empty()) {
            ReadTracks(member, group, length, context);
        } else if (std::unique_ptr<Track> track = Track::Create(name)) {
            ReadClips(AddTrack(member.Key(), std::move(track), group), member, length, context);
        } else if (member.IsMap() && !member.Members().empty() &&
                   std::ranges::none_of(member.Members(), &Data::IsScalar)) {
            ReadTracks(member, &AddTrack(name, std::make_unique<GroupTrack>(), group), length, context);
        } else {
            member.Fail(fmt::format("\"{}\" is neither a family of clips nor a group of tracks", name));
        }
    }
}

std::vector<Track*> TimelineAsset::ClipTracks() const {
    std::vector<Track*> found;
    CollectClipTracks(m_Tracks, found);
    return found;
}

double TimelineAsset::Duration() const {
    double duration = 0.0;
    for (const Track* track : ClipTracks()) {
        for (const auto& clip : track->Clips()) duration = std::max(duration, clip->end);
    }
    return duration;
}

Track& TimelineAsset::AddTrack(std::string name, std::unique_ptr<Track> track, Track* group) {
    track->m_Name = std::move(name);
    track->m_Timeline = this;
    track->m_Group = group;
    return *(group ? group->m_Children : m_Tracks).emplace_back(std::move(track));
}

}  // namespace engine
