/*
 * Answers questions about a sequence's groups, tracks and clips by collecting clips into a list
 * and then narrowing it by time, row or type. Group lookups by name start from the instance's
 * timeline, while neighbour lookups start from a clip and go through its track to its group. The
 * lists hold plain pointers to clips that the tracks own, so they must not outlive those tracks.
 */
#include "staging/framework/TimelineUtil.h"

#include "engine/base/Log.h"
#include "engine/timeline/Director.h"
#include "presentation/character/EquipmentSetting.h"
#include "staging/framework/ClipFamily.h"

using engine::ClipInstance;
using engine::Ref;
using engine::SceneNode;
using engine::Track;

namespace TimelineUtil {
namespace {

void AppendClips(ClipList& clips, const Track& track, const Clip* except = nullptr) {
    for (const auto& clip : track.Clips()) {
        if (clip.get() != except) clips.push_back(clip.get());
    }
}

// Null for a null clip, a clip without a track and a track outside any group, so callers need a
// single test.
const Track* GroupOf(const Clip* clip) {
    return clip && clip->track ? clip->track->Group() : nullptr;
}

}  // namespace

std::string GetTimelineName(const ClipInstance& instance) {
    return instance.Timeline() ? instance.Timeline()->Name() : "Unknown";
}

std::string GetActorTypeDisplayName(ActorType actorType) {
    return fmt::format("{}({})", engine::EnumName(actorType), static_cast<int>(actorType));
}

std::string GetTrackName(const Clip* clip) {
    return clip && clip->track ? clip->track->Name() : "NotFound";
}

ClipList ClipsOfGroup(const ClipInstance& instance, std::string_view key) {
    ClipList clips;
    if (!instance.Timeline()) return clips;
    for (const auto& group : instance.Timeline()->Tracks()) {
        // The search goes on after a match, so groups that share a name add their clips to one
        // list.
        if (group->Name() != key) continue;
        for (const auto& track : group->Children()) AppendClips(clips, *track);
    }
    return clips;
}

ClipList GroupMembersOf(const Clip* clip, bool ignoreMyself) {
    ClipList clips;
    if (const Track* const group = GroupOf(clip)) {
        for (const auto& track : group->Children()) AppendClips(clips, *track, ignoreMyself ? clip : nullptr);
    }
    return clips;
}

ClipList Current(const ClipInstance& instance, ClipList clips) {
    if (!instance.GetDirector()) return {};
    const double time = instance.GetDirector()->Time();
    // Both ends count: at time 2, a clip from 0 to 2 and one from 2 to 4 are both current.
    std::erase_if(clips, [time](const Clip* clip) { return time < clip->start || clip->end < time; });
    return clips;
}

ClipList OverlappingFromAbove(const Clip* clip, bool allUpperTrack) {
    const int row = GetTrackIndexInGroup(clip);
    // Row 0 has nothing above it, so both tests below fail and the list is empty. A null clip has
    // row -1 and never reaches this message's use of the asset.
    if (row == 0) engine::Log::Error("指定トラックより上にトラックがありません:{}", clip->asset->Name());

    ClipList clips = GroupMembersOf(clip, true);
    std::erase_if(clips, [&](const Clip* other) {
        const int otherRow = GetTrackIndexInGroup(other);
        // For a clip in row 2, allUpperTrack accepts rows 0 and 1; otherwise only row 1 counts.
        const bool above = allUpperTrack ? otherRow < row : otherRow == row - 1;
        // The end is excluded here, unlike in Current: a clip from 1 to 3 covers a start at 2, but
        // not one at 3.
        return !(above && other->start <= clip->start && clip->start < other->end);
    });
    return clips;
}

qel::ITimelineGroupOwnerClip* GetTimelineGroupOwnerClip(const ClipInstance& instance, std::string_view key) {
    for (const Clip* clip : ClipsOfGroup(instance, key)) {
        // The first owner in track order wins, so the order of a group's tracks decides between
        // several.
        if (auto* const owner = clip->AssetAs<qel::ITimelineGroupOwnerClip>()) return owner;
    }
    return nullptr;
}

Ref<SceneNode> GetTimelineGroupOwnerSceneNode(const ClipInstance& instance, std::string_view key) {
    const qel::ITimelineGroupOwnerClip* const owner = GetTimelineGroupOwnerClip(instance, key);
    // Null also when the owner has not been given its node yet.
    return owner ? owner->GetGroupOwnerClipSceneNode() : nullptr;
}

std::vector<Ref<SceneNode>> GetAnimationTargets(SceneNode* node) {
    if (!node) return {};
    // Equipment is asked first, so its targets win over those of another animation target below
    // the same node.
    if (const auto equipment = node->GetComponentInChildren<EquipmentSetting>())
        return equipment->AnimationTargets();
    if (const auto model = node->GetComponentInChildren<ITimelineAnimationTarget>())
        return model->AnimationTargets();
    return {node};
}

int GetTrackIndexInGroup(const Clip* clip) {
    const Track* const group = GroupOf(clip);
    for (size_t i = 0; group && i < group->Children().size(); ++i) {
        if (group->Children()[i].get() == clip->track) return static_cast<int>(i);
    }
    return -1;
}

ClipList GetSiblingClips(const Clip* clip, bool ignoreMyself) {
    ClipList clips;
    if (clip && clip->track) AppendClips(clips, *clip->track, ignoreMyself ? clip : nullptr);
    return clips;
}

bool IsExistSiblingClipInCurrentTime(const ClipInstance& instance, const Clip* clip) {
    return !Current(instance, GetSiblingClips(clip, false)).empty();
}

}  // namespace TimelineUtil
