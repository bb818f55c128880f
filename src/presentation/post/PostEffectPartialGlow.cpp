/*
 * A cloned camera draws the glowing layer into a texture of fixed size, and the image effect on
 * the original camera turns that texture into streaks and lays them over the picture.
 * AttachToCamera makes the component and Init prepares its textures and camera, but nothing runs
 * until StartPostEffect enables both the component and the clone. While it runs, each late update
 * copies the original camera's pose to the clone. Material and settings are shared with the
 * component they came from, so changes to them reach every glow made from it.
 */
#include "presentation/post/PostEffectPartialGlow.h"

#include "engine/base/Log.h"
#include "engine/render/Blit.h"
#include "util/scene/SceneNodeExtensions.h"

using namespace engine;

namespace qel {
namespace {

// Pass indexes in the material's shader, here 2, 3 and 4; they must follow the order of the passes
// there.
enum Pass { kBlur = 2, kAccumulate, kComposite };

void Discard(SceneNode& node) {
    node.SetActive(false);
    node.Destroy();
}

}  // namespace

void PostEffectPartialGlow::Param::Reflect(Type<Param>& type) {
    type.Field("threshold", &Param::threshold);
    type.Field("intensity", &Param::intensity);
    type.Field("divide", &Param::divide);
    type.Field("iteration", &Param::iteration);
    type.Field("attenuation", &Param::attenuation);
    type.Field("angleOfStreak", &Param::angleOfStreak);
    type.Field("numOfStreak", &Param::numOfStreak);
    type.Field("compositeType", &Param::compositeType);
    type.Field("color", &Param::color);
}

void PostEffectPartialGlow::Reflect(Type<PostEffectPartialGlow>& type) {
    type.Field("m_Material", &PostEffectPartialGlow::m_Material);
    type.Field("m_Param", &PostEffectPartialGlow::m_Param);
}

Ref<PostEffectPartialGlow> PostEffectPartialGlow::AttachToCamera(Camera* camera) const {
    if (!camera) return nullptr;
    // A glow that is already there comes back unchanged, without taking over these settings.
    if (auto present = camera->GetComponent<PostEffectPartialGlow>()) return present;
    auto glow = camera->Node()->AddComponent<PostEffectPartialGlow>();
    glow->Init(this, camera);
    return glow;
}

void PostEffectPartialGlow::Init(const PostEffectPartialGlow* orgPfb, Camera* camera) {
    SetEnabled(false);
    m_Material = orgPfb->m_Material;
    m_Param = orgPfb->m_Param;
    m_CameraOrg = camera;
    // The picture must exist before the next two steps: the work textures take their size from it,
    // and the cloned camera draws into it.
    CreateRenderTexture();
    // The built-in factor 12 gives 160 by 90 from 1920 by 1080. If the settings ask for another
    // one, OnRenderImage_IN remakes the textures at the first frame.
    CreateWorkRenderTexture(m_RenderTexture.get(), Param().divide);
    CloneCamera(camera);
}

void PostEffectPartialGlow::SetLayer(SceneNode* modelobj, bool clone) {
    if (!modelobj) return;
    // The copy is a root of its own, and must glow where the object is seen, however deep that is.
    if (clone) modelobj = m_CloneObjs.emplace_back(modelobj->Clone(nullptr, Keep::World));
    QelEngineBase::SceneNodeExtensions::SetLayer(modelobj, LayerByName(LayerName));
}

void PostEffectPartialGlow::SetRunning(bool running) {
    SetEnabled(running);
    if (m_CloneCamera) m_CloneCamera->Node()->SetActive(running);
}

void PostEffectPartialGlow::CreateRenderTexture() {
    m_RenderTexture = std::make_shared<RenderTexture>(ScreenW, ScreenH);
}

void PostEffectPartialGlow::CreateWorkRenderTexture(const RenderTexture* src, int devide) {
    // A refused call keeps the present textures and their factor, so m_WorkDivide stays positive
    // and can be divided by.
    if (devide <= 0 || !src) return;
    const auto make = [&] {
        return std::make_shared<RenderTexture>(std::max(src->Width() / devide, 1),
                                               std::max(src->Height() / devide, 1), src->DepthBits());
    };
    m_Work = {make(), make(), make(), make()};
    m_WorkDivide = devide;
}

void PostEffectPartialGlow::CloneCamera(Camera* cam) {
    // It becomes a root of the camera's own scene, and so lives as long.
    const Ref<SceneNode> node = SceneNode::Create("CloneCamera", cam->Node());
    node->SetParent(nullptr);
    // Inactive before the camera is added, so that it draws nothing until SetRunning switches it
    // on.
    node->SetActive(false);

    m_CloneCamera = node->AddComponent<Camera>();
    // The copy comes before the settings below, which would otherwise be overwritten.
    m_CloneCamera->CopyFrom(*cam);
    // One bit for the one layer; the mask with 31 keeps the shift inside the 32 bits. Layer 8
    // gives 0x100.
    m_CloneCamera->SetCullingMask(1u << (LayerByName(LayerName) & 31));
    m_CloneCamera->SetClearMode(ClearMode::SolidColor);
    m_CloneCamera->SetBackgroundColor(Color::Clear());
    m_CloneCamera->SetTargetTexture(m_RenderTexture);
    // One lower than the original, so that the glow picture is drawn before the original camera's
    // effect reads it.
    m_CloneCamera->SetDepth(cam->Depth() - 1.0f);
    // The glow is laid over a picture that has had the volumes' effects, and is blurred anyway.
    m_CloneCamera->SetPostProcessing(false);
    m_CloneCamera->SetAntialiasing(false);
    CameraTransformCopy();
}

void PostEffectPartialGlow::CameraTransformCopy() {
    if (!m_CameraOrg || !m_CloneCamera) return;
    const SceneNode& from = *m_CameraOrg->Node();
    SceneNode& to = *m_CloneCamera->Node();
    to.SetPosition(from.Position());
    // The clone is a root, so its local scale is also its world scale.
    to.SetLocalScale(from.LossyScale());
    to.SetRotation(from.Rotation());
    m_CloneCamera->SetFieldOfView(m_CameraOrg->FieldOfView());
    // Its picture has a fixed size, but must frame what the screen frames, whatever the screen's shape.
    m_CloneCamera->SetAspect(m_CameraOrg->Aspect());
}

void PostEffectPartialGlow::Release() {
    ReleaseRenderTexture();
    ReleaseWorkRenderTexture();
    ReleaseCloneCamera();
    ReleaseCloneObjs();
}

void PostEffectPartialGlow::ReleaseCloneCamera() {
    // The member is emptied before the node goes, so a second release finds nothing to do.
    if (const Ref<Camera> camera = std::exchange(m_CloneCamera, nullptr)) Discard(*camera->Node());
}

void PostEffectPartialGlow::ReleaseCloneObjs() {
    for (const Ref<SceneNode>& copy : std::exchange(m_CloneObjs, {})) {
        if (copy) Discard(*copy);
    }
}

void PostEffectPartialGlow::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!m_RenderTexture) return Blit(source, destination);
    OnRenderImage_IN(source, destination);
}

void PostEffectPartialGlow::OnRenderImage_IN(RenderTexture& source, RenderTexture& destination) {
    if (!m_Material || !m_Param) {
        Log::Error("ポストエフェクトの準備ができていません");
        return Blit(source, destination);
    }
    const Param& param = *m_Param;
    if (param.divide != m_WorkDivide) CreateWorkRenderTexture(m_RenderTexture.get(), param.divide);

    const WorkTextures work = WorkingSet();
    // The composite gathers the streaks of one frame and would otherwise still hold those of the
    // last. The brightness texture needs no clearing, because the copy below covers it whole.
    for (RenderTexture* target : {work.blurred1.get(), work.blurred2.get(), work.composite.get()}) {
        Clear(*target, Color::Clear());
    }
    m_Material->SetVector("_Parameter", {param.threshold, param.intensity, param.attenuation, 0.0f});
    Blit(*m_RenderTexture, *work.brightness);
    // Spreads the streaks evenly over the full circle. With 4 streaks and an angle of 45 they lie
    // at 135, 225, 315 and 405 degrees, the last being the same as 45. With a count of 0 nothing
    // is divided and the composite stays clear.
    for (int i = 1; i <= param.numOfStreak; ++i) {
        AddStreak(work, 360.0f / static_cast<float>(param.numOfStreak) * static_cast<float>(i) +
                            param.angleOfStreak);
    }

    const std::string keyword = EnumName(param.compositeType);
    m_Material->SetKeyword(keyword, true);
    m_Material->SetColor("_CompositeColor", param.color);
    m_Material->SetTexture("_CompositeTex", work.composite);
    Blit(source, destination, *m_Material, kComposite);
    // The material outlives the frame and is shared: a texture left here would be kept alive, and
    // a keyword left on would stay on beside the one of another blend type.
    m_Material->SetTexture("_CompositeTex", nullptr);
    m_Material->SetKeyword(keyword, false);
}

// The four textures are made and released together, so one pointer answers for the whole set.
// After ReleaseWorkRenderTexture, temporaries of the same size stand in, held by the returned
// pointers for as long as the caller keeps them.
PostEffectPartialGlow::WorkTextures PostEffectPartialGlow::WorkingSet() const {
    if (m_Work.brightness) return m_Work;
    const auto take = [&] {
        return RenderTexture::Temporary(glm::max(m_RenderTexture->Size() / m_WorkDivide, Vector2Int(1)));
    };
    return {take(), take(), take(), take()};
}

void PostEffectPartialGlow::AddStreak(const WorkTextures& work, float degrees) const {
    // At 0 degrees the streak points straight down; the angle turns it within the picture plane.
    const Vector3 direction = Normalized(AngleAxis(degrees, kForward) * -kUp);
    m_Material->SetVector("_Offset", {direction.x, direction.y, 0.0f, 0.0f});

    // The two textures swap roles after each pass, because a pass cannot read the texture it
    // writes. With 5 iterations the results land in blurred1, blurred2, blurred1, blurred2 and
    // blurred1. The first pass runs even for an iteration count below 1, and it leaves the
    // brightness texture intact for the next streak.
    RenderTexture* latest = work.blurred1.get();
    RenderTexture* spare = work.blurred2.get();
    m_Material->SetInt("_Iteration", 1);
    Blit(*work.brightness, *latest, *m_Material, kBlur);
    for (int j = 2; j <= m_Param->iteration; ++j) {
        m_Material->SetInt("_Iteration", j);
        Blit(*latest, *spare, *m_Material, kBlur);
        std::swap(latest, spare);
    }
    Blit(*latest, *work.composite, *m_Material, kAccumulate);
}

}  // namespace qel
