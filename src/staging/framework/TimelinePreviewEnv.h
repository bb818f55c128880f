#pragma once

#include "engine/scene/Component.h"
#include "staging/ActorType.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

/// The stage's two directional lights.
enum class DirectionalLightType { Main, Sub, Num };

namespace qel {

/// Finds what clips act on by fixed node names. In the application the cameras are the sequencer's; in a
/// preview, where there is none, they and the actors are nodes of the preview's scene.
class TimelinePreviewEnv final : public engine::Component {
public:
    static constexpr const char* s_PreviewCameraName = "TimelinePreviewtCamera";
    static constexpr const char* s_PreviewCameraTransformName = "TimelinePreviewtCameraTransform";
    static constexpr const char* s_PreviewFadeRootName = "TimelinePreviewFade";
    static constexpr const char* s_TemporaryObjectsRootName = "TemporaryObjects";
    static constexpr std::array s_PreviewDirLightNames{"Directional_main", "Directional_sub"};
    static constexpr int CHARATCER_POINT_LIGHT_NUM = 2;
    static constexpr std::array s_CharacterPointLightNames{"CHARA_Point00", "CHARA_Point01"};
    static constexpr const char* PreviewObjectSuffix = "<Timeline>";
    /// By ActorType.
    static constexpr std::array s_ActorNodeNames{"Stage",    "Player01", "Player02", "Player03",
                                                 "Player04", "Player05", "Enemy01",  "Enemy02",
                                                 "Enemy03",  "Enemy04",  "Enemy05"};

    static void Reflect(engine::Type<TimelinePreviewEnv>& type);

    /// True unless a preview says otherwise.
    static bool IsApplicationRunning();
    static void SetApplicationRunning(bool running);
    static bool Is2PCamera();
    static void SetIs2PCamera(bool is2P);

    // All of these give null for what is missing.

    /// What things are attached to, to follow the camera.
    static engine::Ref<engine::SceneNode> GetCameraTransformObject();
    static engine::Ref<engine::SceneNode> GetCameraObject();
    static engine::Ref<engine::Camera> GetCamera();
    /// Below `root`; without one, among the active nodes of all scenes.
    static engine::Ref<engine::Light> GetDirLight(DirectionalLightType lightType, engine::SceneNode* root);
    static engine::Ref<engine::Light> GetCharacterPointLight(int index, engine::SceneNode* root);
    static engine::Ref<engine::SceneNode> GetFadeRoot();
    static engine::Ref<engine::SceneNode> GetTemporaryObjectsRoot();

    /// "Invalid" for what is no slot.
    static std::string GetPreviewActorNodeName(ActorType actorType);
    static engine::Ref<engine::SceneNode> GetPreviewActorNode(ActorType actorType);
    /// The first child of that node.
    static engine::Ref<engine::SceneNode> GetPreviewActorSrc(ActorType actorType, bool dispWarning);
    /// A copy of the source, which is made at the first call and takes its place.
    static engine::Ref<engine::SceneNode> GetPreviewActor(ActorType actorType, bool dispWarning);

    /// For faults that only an author needs to hear of: the application drops them.
    static void LogErrorOnPlaying(std::string_view /*text*/) {}

    /// Replaces the actor's source by a clone of `srcTemplate`, or by nothing.
    engine::Ref<engine::SceneNode> AssignActor(ActorType actorType, engine::SceneNode* srcTemplate);
    void DeleteActor(ActorType actorType);
    void SwitchVisibleBezel();
    const std::string& LastSelection() const { return m_LastSelection; }

private:
    engine::Ref<engine::SceneNode> m_Bezel;
    std::string m_LastSelection;
};

/// Keeps its node where the preview's camera is.
class TimelinePreviewCameraTransform final : public engine::Component {
public:
    static void Reflect(engine::Type<TimelinePreviewCameraTransform>& type);

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace qel
