#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "engine/timeline/ClipBehaviour.h"

namespace engine {

class Data;
class LoadContext;
class Track;

/// The settings of one clip, shared by all graphs that are built from its timeline.
class ClipAsset : public Object {
public:
    /// For messages.
    virtual std::string Name() const { return TypeName(); }
    /// Where it lies on its track; null until it is added to one.
    const TimelineClip* GetTimelineClip() const { return m_TimelineClip; }

    /// `settings` is the clip's map without the keys that place it.
    virtual void ReadSettings(const Data& settings, LoadContext& context);
    /// Never null.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() = 0;

private:
    friend class Track;

    const TimelineClip* m_TimelineClip = nullptr;
};

/// A clip's place on its track, in seconds. It is active for start <= time < end.
struct TimelineClip {
    double start = 0.0;
    double end = 0.0;
    std::string displayName;
    std::unique_ptr<ClipAsset> asset;
    const Track* track = nullptr;

    double Duration() const { return end - start; }
    /// Null when the asset is no T, which may be an interface.
    template <class T>
    T* AssetAs() const {
        return dynamic_cast<T*>(asset.get());
    }
};

/// A row of clips of one family.
class Track {
public:
    using Factory = std::unique_ptr<Track> (*)();

    /// Lets data name a family of clips. Doing so again is harmless.
    static void RegisterFamily(std::string_view family, Factory factory);
    /// Null for a name that is no family's.
    static std::unique_ptr<Track> Create(std::string_view family);

    virtual ~Track() = default;

    const std::string& Name() const { return m_Name; }
    const TimelineAsset& Timeline() const { return *m_Timeline; }
    /// Null at the top level.
    const Track* Group() const { return m_Group; }
    /// The group's name, or at the top level the timeline's.
    const std::string& ParentName() const;
    virtual bool IsGroup() const { return false; }

    /// Only a group has any.
    std::span<const std::unique_ptr<Track>> Children() const { return m_Children; }
    std::span<const std::unique_ptr<TimelineClip>> Clips() const { return m_Clips; }
    /// Not while a graph is built from the timeline.
    TimelineClip& AddClip(std::unique_ptr<ClipAsset> asset, double start, double end);

    /// A clip of the track's family, with its defaults.
    virtual std::unique_ptr<ClipAsset> NewClip() const = 0;
    /// `settings` holds the keys beside "clips".
    virtual void ReadSettings(const Data& settings, LoadContext& context);
    /// Called for each graph before the track's clips make their behaviours. The mixer, which may be null,
    /// gets the hooks of the graph's life: create, start, stop and destroy.
    virtual std::unique_ptr<ClipBehaviour> CreateMixer() { return nullptr; }

private:
    friend class TimelineAsset;

    std::string m_Name;
    const TimelineAsset* m_Timeline = nullptr;
    const Track* m_Group = nullptr;
    std::vector<std::unique_ptr<Track>> m_Children;
    std::vector<std::unique_ptr<TimelineClip>> m_Clips;
};

class GroupTrack final : public Track {
public:
    bool IsGroup() const override { return true; }
    std::unique_ptr<ClipAsset> NewClip() const override { return nullptr; }
};

/// An ordered tree of groups and tracks that a Director plays (".timeline"). See docs/staging.md.
class TimelineAsset final : public Asset {
public:
    TimelineAsset() = default;
    TimelineAsset(const TimelineAsset&) = delete;

    void ReadData(const Data& data, LoadContext& context);

    /// The top level.
    std::span<const std::unique_ptr<Track>> Tracks() const { return m_Tracks; }
    /// The tracks that are no groups, depth first.
    std::vector<Track*> ClipTracks() const;
    /// The end of the last clip.
    double Duration() const;

    /// `group` is null for the top level.
    Track& AddTrack(std::string name, std::unique_ptr<Track> track, Track* group = nullptr);

private:
    void ReadTracks(const Data& tracks, Track* group, const Data& length, LoadContext& context);

    std::vector<std::unique_ptr<Track>> m_Tracks;
};

}  // namespace engine
