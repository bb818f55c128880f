/*
 * Looks up the cameras, lights, fade and actors that clips work on, and copies actors on demand. A
 * running application takes its cameras from the sequencer, while a preview searches the scene by
 * fixed names. An actor has two places: its source is the first child of a slot node, and its copy
 * is the first child of a holder below the temporary objects' root. The running flag must be set
 * to false before a preview asks for cameras.
 */
#include "staging/framework/TimelinePreviewEnv.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "staging/framework/TimelineUtil.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "staging/services/TimelineCamera.h"

using engine::Log;
using engine::Ref;
using engine::SceneNode;

namespace qel {
namespace {

constexpr std::string_view kNoCamera = "プレビュー用カメラがありません。:";

// One instance is shared through the engine's services, so the static setters and getters below
// work on the same values.
struct Flags {
    bool applicationRunning = true;
    bool is2PCamera = false;
};

Ref<SceneNode> FindByName(std::string_view name) {
    return engine::SceneManager::Get().FindNode(name);
}

Ref<SceneNode> FindOrReport(std::string_view name, std::string_view message) {
    Ref<SceneNode> node = FindByName(name);
    if (!node) Log::Error("{}{}", message, name);
    return node;
}

// Null without a sequencer; the camera getters then return null and log nothing.
TimelineCamera* StagingCamera() {
    const TimelineMain* const main = TimelineMgr::FindTimelineMain();
    return main ? main->Camera() : nullptr;
}

Ref<engine::Light> FindLight(std::span<const char* const> names, int index, SceneNode* root,
                             std::string_view message, std::string_view label) {
    // DirectionalLightType::Num is 2 and there are two names, so it ends here with null and no log
    // line. An index in range that leads to no light is logged below.
    if (index < 0 || index >= std::ssize(names)) return nullptr;
    const Ref<SceneNode> node = root ? root->Search(names[index]) : FindByName(names[index]);
    Ref<engine::Light> light = node ? node->GetComponent<engine::Light>() : nullptr;
    if (!light) Log::Error("{}:{}:{}", message, label, names[index]);
    return light;
}

/// Null, with a line in the log, for what is no slot.
const char* NodeNameOf(ActorType actorType) {
    // A negative value turns into a huge index, so one comparison rejects both ends. Index 1 gives
    // "Player01".
    const auto index = static_cast<size_t>(actorType);
    if (index < TimelinePreviewEnv::s_ActorNodeNames.size())
        return TimelinePreviewEnv::s_ActorNodeNames[index];
    Log::Info("<color=yellow>未対応のActorType:{}</color>", TimelineUtil::GetActorTypeDisplayName(actorType));
    return nullptr;
}

void NoteActor(std::string_view message, std::string_view nodeName, ActorType actorType) {
    Log::Info("<color=yellow>{}:{} / {}</color>", message, nodeName,
              TimelineUtil::GetActorTypeDisplayName(actorType));
}

// The first child counts as the actor. Further children are noted in the log but do not make the
// lookup fail.
Ref<SceneNode> ActorBelow(SceneNode* node, ActorType actorType) {
    if (!node || node->ChildCount() == 0) return nullptr;
    if (node->ChildCount() > 1)
        NoteActor("アクター階層の下に2つ以上の子供が存在しています。", node->Name(), actorType);
    return node->Child(0);
}

}  // namespace

void TimelinePreviewEnv::Reflect(engine::Type<TimelinePreviewEnv>& type) {
    type.Field("m_Bezel", &TimelinePreviewEnv::m_Bezel);
}

bool TimelinePreviewEnv::IsApplicationRunning() {
    // FindService may give null, and a missing service reads as a running application. Only a
    // preview therefore has to set the flag.
    const Flags* const flags = engine::Engine::FindService<Flags>();
    return !flags || flags->applicationRunning;
}

void TimelinePreviewEnv::SetApplicationRunning(bool running) {
    engine::Engine::Service<Flags>().applicationRunning = running;
}

bool TimelinePreviewEnv::Is2PCamera() {
    return engine::Engine::Service<Flags>().is2PCamera;
}

void TimelinePreviewEnv::SetIs2PCamera(bool is2P) {
    engine::Engine::Service<Flags>().is2PCamera = is2P;
}

Ref<SceneNode> TimelinePreviewEnv::GetCameraTransformObject() {
    if (!IsApplicationRunning()) {
        return FindOrReport(s_PreviewCameraTransformName, "カメラアタッチ用オブジェクトがありません。:");
    }
    const TimelineCamera* const camera = StagingCamera();
    return camera ? camera->GetCameraAttachObject() : nullptr;
}

Ref<SceneNode> TimelinePreviewEnv::GetCameraObject() {
    if (!IsApplicationRunning()) return FindOrReport(s_PreviewCameraName, kNoCamera);
    const TimelineCamera* const camera = StagingCamera();
    return camera ? camera->GetCameraAnimObject() : nullptr;
}

Ref<engine::Camera> TimelinePreviewEnv::GetCamera() {
    const Ref<SceneNode> node = GetCameraObject();
    // In a preview GetCameraObject has already reported a missing node, so the message below is
    // left for a node without a camera component.
    if (!node) return nullptr;
    Ref<engine::Camera> camera = node->GetComponent<engine::Camera>();
    if (!camera) Log::Error("{}{}", kNoCamera, s_PreviewCameraName);
    return camera;
}

Ref<engine::Light> TimelinePreviewEnv::GetDirLight(DirectionalLightType lightType, SceneNode* root) {
    return FindLight(s_PreviewDirLightNames, static_cast<int>(lightType), root,
                     "プレビュー用並行光源がありません。", engine::EnumName(lightType));
}

Ref<engine::Light> TimelinePreviewEnv::GetCharacterPointLight(int index, SceneNode* root) {
    return FindLight(s_CharacterPointLightNames, index, root, "キャラクター用ポイントライトがありません。",
                     std::to_string(index));
}

Ref<SceneNode> TimelinePreviewEnv::GetFadeRoot() {
    return FindOrReport(s_PreviewFadeRootName, "プレビュー用フェードがありません。:");
}

Ref<SceneNode> TimelinePreviewEnv::GetTemporaryObjectsRoot() {
    return FindByName(s_TemporaryObjectsRootName);
}

std::string TimelinePreviewEnv::GetPreviewActorNodeName(ActorType actorType) {
    const char* const name = NodeNameOf(actorType);
    return name ? name : "Invalid";
}

Ref<SceneNode> TimelinePreviewEnv::GetPreviewActorNode(ActorType actorType) {
    const char* const name = NodeNameOf(actorType);
    return name ? FindByName(name) : nullptr;
}

Ref<SceneNode> TimelinePreviewEnv::GetPreviewActorSrc(ActorType actorType, bool dispWarning) {
    const char* const name = NodeNameOf(actorType);
    if (!name) return nullptr;

    const Ref<SceneNode> node = FindByName(name);
    Ref<SceneNode> source = ActorBelow(node, actorType);
    // The two messages tell an empty slot node from one that was not found.
    if (!source && dispWarning) {
        NoteActor(node ? "アクター階層の下にオブジェクトがありません。" : "アクター階層がありません。", name,
                  actorType);
    }
    return source;
}

Ref<SceneNode> TimelinePreviewEnv::GetPreviewActor(ActorType actorType, bool dispWarning) {
    const char* const name = NodeNameOf(actorType);
    const Ref<SceneNode> root = GetTemporaryObjectsRoot();
    if (!name || !root) return nullptr;

    // For the slot "Player01" the holder is "Player01<Timeline>". A source "Hero" below the slot
    // is copied to "Hero<Timeline>" below that holder.
    const std::string holderName = std::string(name) + PreviewObjectSuffix;
    Ref<SceneNode> holder = root->Search(holderName);
    // A copy made earlier ends the call here, so later calls return the same node and do not clone
    // the source again.
    if (Ref<SceneNode> copy = ActorBelow(holder, actorType)) return copy;

    const Ref<SceneNode> source = GetPreviewActorSrc(actorType, dispWarning);
    if (!source) return nullptr;
    // DeleteActor destroys the copy but not its holder, so an empty holder may already be there
    // and is used again.
    if (!holder) holder = SceneNode::Create(holderName);
    holder->SetParent(root);
    // The clone is taken before the source is hidden; in the other order the copy would start out
    // inactive as well.
    Ref<SceneNode> copy = source->Clone(holder);
    source->SetActive(false);
    copy->SetName(source->Name() + PreviewObjectSuffix);
    return copy;
}

Ref<SceneNode> TimelinePreviewEnv::AssignActor(ActorType actorType, SceneNode* srcTemplate) {
    // The old source must go first, because GetPreviewActorSrc takes the first child and would
    // otherwise still find the old one.
    DeleteActor(actorType);
    return srcTemplate ? srcTemplate->Clone(GetPreviewActorNode(actorType)) : nullptr;
}

void TimelinePreviewEnv::DeleteActor(ActorType actorType) {
    // The source goes before the copy. Once an only child is gone, GetPreviewActor has nothing to
    // clone and just returns a copy made earlier; in the other order it could make a copy merely
    // to have it destroyed. A missing actor is normal here, hence no warnings.
    if (const Ref<SceneNode> source = GetPreviewActorSrc(actorType, false)) source->DestroyNow();
    if (const Ref<SceneNode> copy = GetPreviewActor(actorType, false)) copy->DestroyNow();
}

void TimelinePreviewEnv::SwitchVisibleBezel() {
    if (m_Bezel) m_Bezel->SetActive(!m_Bezel->ActiveSelf());
}

void TimelinePreviewCameraTransform::Reflect(engine::Type<TimelinePreviewCameraTransform>& type) {
    type.Field("m_Camera", &TimelinePreviewCameraTransform::m_Camera);
}

void TimelinePreviewCameraTransform::OnLateUpdate() {
    // Without a camera the node stays where it is. Position and rotation are copied, but not
    // scale.
    if (!m_Camera) return;
    Node()->SetPosition(m_Camera->Node()->Position());
    Node()->SetRotation(m_Camera->Node()->Rotation());
}

}  // namespace qel
