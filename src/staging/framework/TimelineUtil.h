#pragma once

#include "engine/scene/Ref.h"
#include "engine/timeline/TimelineAsset.h"
#include "staging/ActorType.h"

namespace engine {
class SceneNode;
}
namespace qel {
class ITimelineGroupOwnerClip;
}

/// Queries over a sequence's tracks and clips. A null clip, or an instance without a director, finds nothing.
/// Lists are in the order of the tracks and their clips. T is a class or an interface of clip assets.
namespace TimelineUtil {

using Clip = engine::TimelineClip;
using ClipList = std::vector<const Clip*>;

// Names for messages

std::string GetTimelineName(const engine::ClipInstance& instance);
/// "Player_1(1)".
std::string GetActorTypeDisplayName(ActorType actorType);
std::string GetTrackName(const Clip* clip);

// The steps that the queries are made of

/// The clips on the direct child tracks of all top-level groups of that name.
ClipList ClipsOfGroup(const engine::ClipInstance& instance, std::string_view key);
/// The clips on the direct child tracks of the clip's own group.
ClipList GroupMembersOf(const Clip* clip, bool ignoreMyself);
/// Those with start <= the director's time <= end.
ClipList Current(const engine::ClipInstance& instance, ClipList clips);
/// Those of the group that lie on the track above, or on any above, and cover the clip's start.
ClipList OverlappingFromAbove(const Clip* clip, bool allUpperTrack);

template <class T>
ClipList OfType(ClipList clips) {
    std::erase_if(clips, [](const Clip* clip) { return !clip->AssetAs<T>(); });
    return clips;
}

template <class T>
std::vector<T*> AssetsOf(const ClipList& clips) {
    std::vector<T*> assets;
    for (const Clip* clip : clips) {
        if (T* const asset = clip->AssetAs<T>()) assets.push_back(asset);
    }
    return assets;
}

// A group's object. Only the instance's own channel is searched, and only its top-level groups.

qel::ITimelineGroupOwnerClip* GetTimelineGroupOwnerClip(const engine::ClipInstance& instance,
                                                        std::string_view key);
engine::Ref<engine::SceneNode> GetTimelineGroupOwnerSceneNode(const engine::ClipInstance& instance,
                                                              std::string_view key);

template <class T>
std::vector<T*> GetTimelineGroupOwnerClipAssets(const engine::ClipInstance& instance, std::string_view key) {
    return AssetsOf<T>(ClipsOfGroup(instance, key));
}

/// The nodes that animation clips drive for that node: those that its model names, or else the node itself.
std::vector<engine::Ref<engine::SceneNode>> GetAnimationTargets(engine::SceneNode* node);

// A clip's neighbours. Siblings share its track, and members its group.

/// -1 outside a group.
int GetTrackIndexInGroup(const Clip* clip);
ClipList GetSiblingClips(const Clip* clip, bool ignoreMyself);

template <class T>
ClipList GetSiblingClips(const Clip* clip, bool ignoreMyself) {
    return OfType<T>(GetSiblingClips(clip, ignoreMyself));
}

template <class T>
ClipList GetGroupMemberClips(const Clip* clip, bool ignoreMyself) {
    return OfType<T>(GroupMembersOf(clip, ignoreMyself));
}

template <class T>
std::vector<T*> GetSiblingClipsInCurrentTime(const engine::ClipInstance& instance, const Clip* clip,
                                             bool ignoreMyself) {
    return AssetsOf<T>(Current(instance, GetSiblingClips(clip, ignoreMyself)));
}

template <class T>
std::vector<T*> GetGroupMemberClipsInCurrentTime(const engine::ClipInstance& instance, const Clip* clip,
                                                 bool ignoreMyself) {
    return AssetsOf<T>(Current(instance, GroupMembersOf(clip, ignoreMyself)));
}

/// The clip itself counts, here and in the next two.
bool IsExistSiblingClipInCurrentTime(const engine::ClipInstance& instance, const Clip* clip);

template <class T>
bool IsExistSiblingClipInCurrentTime(const engine::ClipInstance& instance, const Clip* clip) {
    return !GetSiblingClipsInCurrentTime<T>(instance, clip, false).empty();
}

template <class T>
bool IsExistGroupMemberClipInCurrentTime(const engine::ClipInstance& instance, const Clip* clip) {
    return !GetGroupMemberClipsInCurrentTime<T>(instance, clip, false).empty();
}

template <class T>
std::vector<T*> GetTimeOverlappedClips(const Clip* clip, bool allUpperTrack) {
    return AssetsOf<T>(OverlappingFromAbove(clip, allUpperTrack));
}

}  // namespace TimelineUtil
