#pragma once

#include "core/agent/SingletonKeeper.h"
#include "engine/render/PostEffects.h"

class ControlSSAO;

/// Keeps a global volume for the whole process, with the switches of its effects and their starting values.
/// An effect that the volume lacks reads as off and ignores switching.
class PostEffectMgr : public SingletonKeeper<PostEffectMgr> {
public:
    static constexpr std::string_view s_VolumeObjName = "Global Volume";

    /// Each call makes a new volume.
    void Init();
    /// Null without a volume.
    std::shared_ptr<engine::VolumeProfile> GetVolumeProfile() const;

    bool BloomActive() const { return m_Bloom && m_Bloom->active; }
    void SetBloomActive(bool active);
    bool DepthOfFieldActive() const { return m_DepthOfField && m_DepthOfField->active; }
    void SetDepthOfFieldActive(bool active);
    bool SSAOActive() const;
    void SetSSAOActive(bool active);

private:
    engine::Ref<engine::Volume> m_Volume;
    std::shared_ptr<engine::Bloom> m_Bloom;
    engine::Ref<ControlSSAO> m_SSAO;
    std::shared_ptr<engine::ColorAdjustments> m_ColorAdjustments;
    std::shared_ptr<engine::DepthOfField> m_DepthOfField;

    std::optional<engine::Bloom> m_DefaultBloom;
    bool m_DefaultSSAO = false;
    std::optional<engine::ColorAdjustments> m_DefaultColorAdjustments;
    std::optional<engine::DepthOfField> m_DefaultDepthOfField;
};
