#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/timeline/TimelineAsset.h"
#include "staging/framework/TimelineBehaviourBase.h"

// A family is a behaviour, a clip and a track. ClipOf and TrackOf make the last two; see docs/staging.md.
namespace qel {

/// A clip that makes or borrows the node for which its group stands.
class ITimelineGroupOwnerClip {
public:
    virtual ~ITimelineGroupOwnerClip() = default;
    virtual engine::Ref<engine::SceneNode> GetGroupOwnerClipSceneNode() const = 0;
    virtual void SetGroupOwnerClipSceneNode(engine::SceneNode* node) = 0;
};

class TimelineAutoDisplayNameClipBase : public engine::ClipAsset {
public:
    /// A label made of the settings; may be empty.
    virtual std::string DisplayName() const { return {}; }
};

/// A clip that acts for its group, and is told the group's name before each graph copies its template.
class TimelineGroupNameDependedClipBase : public engine::ClipAsset {
public:
    virtual std::string DisplayName() const { return {}; }
    virtual void SetName(const std::string& name) = 0;
};

/// The base of every staging track, and all that a plain one needs.
class TimelineTrackBase : public engine::Track {
public:
    std::unique_ptr<engine::ClipBehaviour> CreateMixer() override;

protected:
    /// The track's own step in the building of a graph, before its clips' templates are copied.
    virtual void OnCreateTrackMixer() {}
};

class TimelineAutoDisplayNameTrackBase : public TimelineTrackBase {
protected:
    virtual bool IsErrorOnInvalidClip() const { return true; }
    /// Its clips' labels serve authoring only, so it renames nothing.
    void OnCreateTrackMixerCommon() {}
};

class TimelineGroupNameDependedTrackBase : public TimelineTrackBase {
public:
    std::unique_ptr<engine::ClipBehaviour> CreateMixer() override;

protected:
    /// Whether the clips after the first are named "GROUP_1", "GROUP_2" and so on.
    virtual bool IsUniqueNameForMultipleClips() const { return false; }
    virtual bool IsErrorOnInvalidClip() const { return true; }

private:
    void OnCreateTrackMixerCommon();
};

/// The group's name is the key both of the owner lookup and of the sequencer's registries.
class ObjectControlBehaviourBase : public TimelineBehaviourBase {
public:
    void SetName(const std::string& name) { m_Name = name; }

protected:
    std::string m_Name;
};

class ObjectControlClipBase : public TimelineGroupNameDependedClipBase {};

namespace ObjectControlTrack {
class ObjectControlTrackBase : public TimelineGroupNameDependedTrackBase {};
}  // namespace ObjectControlTrack

namespace detail {

/// "ObjectScale" for ObjectScaleBehaviour.
std::string FamilyNameOf(const std::type_info& behaviour);
/// The template's fields stand under the key "template", or in the clip's own map.
void ReadTemplate(const engine::TypeInfo& type, void* behaviour, const engine::Data& settings,
                  engine::LoadContext& context);

}  // namespace detail

/// The clip of a behaviour B. It passes on to its template what B has of these:
///
///     void SetName(const std::string&);   // Required if Base is a TimelineGroupNameDependedClipBase.
///     std::string DisplayName() const;
///     void SetOwnerClip(Base*);           // Called before each copy.
///
/// Derive from it to implement a further interface.
template <class B, class Base = engine::ClipAsset>
class ClipOf : public Base {
public:
    using BehaviourType = B;

    /// The template.
    B& Behaviour() { return m_Template; }
    const B& Behaviour() const { return m_Template; }

    std::string Name() const override { return detail::FamilyNameOf(typeid(B)) + "Clip"; }
    void ReadSettings(const engine::Data& settings, engine::LoadContext& context) override {
        detail::ReadTemplate(engine::TypeOf<B>(), &m_Template, settings, context);
    }
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() override {
        if constexpr (requires { m_Template.SetOwnerClip(this); }) m_Template.SetOwnerClip(this);
        return std::unique_ptr<engine::ClipBehaviour>(new B(m_Template));
    }

    // These two override the base's where it has them.
    // NOLINTBEGIN(modernize-use-override)
    void SetName(const std::string& name) { m_Template.SetName(name); }
    std::string DisplayName() const {
        if constexpr (requires { m_Template.DisplayName(); }) return m_Template.DisplayName();
        return {};
    }
    // NOLINTEND(modernize-use-override)

private:
    B m_Template;
};

/// The track that takes that clip. Derive from it for a step of its own.
template <class Clip, class Base = TimelineTrackBase>
class TrackOf : public Base {
public:
    using ClipType = Clip;

    std::unique_ptr<engine::ClipAsset> NewClip() const override {
        return std::unique_ptr<engine::ClipAsset>(new Clip());
    }
};

/// A track base whose clips each get a name of their own.
template <class Base>
class UniqueNames : public Base {
protected:
    bool IsUniqueNameForMultipleClips() const override { return true; }
};

/// Lets sequences use these tracks, each by its behaviour's name without "Behaviour".
template <class... Tracks>
void RegisterFamilies() {
    (engine::Track::RegisterFamily(detail::FamilyNameOf(typeid(typename Tracks::ClipType::BehaviourType)),
                                   [] { return std::unique_ptr<engine::Track>(new Tracks()); }),
     ...);
}

}  // namespace qel
