/*
 * Init instantiates the volume template, looks up its effects and copies their starting values.
 * The switches then change the effect objects in place, so whoever holds the same profile sees the
 * change. Until Init succeeds the references are null, and the getters answer off.
 */
#include "presentation/post/PostEffectMgr.h"

#include "content/QelLoadAssets.h"
#include "engine/scene/Template.h"
#include "presentation/post/ControlSSAO.h"

using namespace engine;

namespace {

template <class Effect>
std::optional<Effect> CopyOf(const std::shared_ptr<Effect>& effect) {
    return effect ? std::optional(*effect) : std::nullopt;
}

}  // namespace

void PostEffectMgr::Init() {
    // Cleared first, so that a failed load leaves no reference to the volume of an earlier call.
    m_Volume = nullptr;
    m_SSAO = nullptr;
    m_Bloom = nullptr;
    m_ColorAdjustments = nullptr;
    m_DepthOfField = nullptr;

    if (const auto source =
            QelEngineBase::QelLoadAssets::LoadAt<Template>("2D/Templates/GameArchive/GlobalVolume")) {
        const Ref<SceneNode> node = source->Instantiate();
        node->MakePersistent();
        m_Volume = node->GetComponent<Volume>();
    }
    if (!m_Volume) return Log::Error("{}が存在しない", s_VolumeObjName);

    m_SSAO = m_Volume->GetComponent<ControlSSAO>();
    const VolumeProfile& profile = *m_Volume->Profile();
    m_Bloom = profile.Find<Bloom>();
    m_ColorAdjustments = profile.Find<ColorAdjustments>();
    m_DepthOfField = profile.Find<DepthOfField>();

    // Copies by value: a second pointer to the same effect would follow every later switch and
    // lose the starting value. An absent effect gives an empty optional.
    m_DefaultBloom = CopyOf(m_Bloom);
    m_DefaultSSAO = SSAOActive();
    m_DefaultColorAdjustments = CopyOf(m_ColorAdjustments);
    m_DefaultDepthOfField = CopyOf(m_DepthOfField);
}

std::shared_ptr<VolumeProfile> PostEffectMgr::GetVolumeProfile() const {
    return m_Volume ? m_Volume->Profile() : nullptr;
}

void PostEffectMgr::SetBloomActive(bool active) {
    if (m_Bloom) m_Bloom->active = active;
}

void PostEffectMgr::SetDepthOfFieldActive(bool active) {
    if (m_DepthOfField) m_DepthOfField->active = active;
}

bool PostEffectMgr::SSAOActive() const {
    return m_SSAO && m_SSAO->IsActiveSSAO();
}

void PostEffectMgr::SetSSAOActive(bool active) {
    if (m_SSAO) m_SSAO->SetActiveSSAO(active);
}
