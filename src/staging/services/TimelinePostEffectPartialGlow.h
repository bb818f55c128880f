#pragma once

#include "presentation/post/PostEffectPartialGlow.h"

/// Makes one object glow in the picture of a staging camera.
class TimelinePostEffectPartialGlow final : public engine::Component {
public:
    static void Reflect(engine::Type<TimelinePostEffectPartialGlow>& type);

    /// Gives the camera its glow, if it has none. Call it before Play.
    void Set();
    /// The target may be hidden: a clone of it glows.
    void Play(engine::SceneNode* target, const qel::PostEffectPartialGlow::Param& param);
    void PlayEnd();

private:
    engine::Ref<engine::Camera> m_TargetCamera;
    engine::Ref<engine::SceneNode> m_SettingObject;  ///< Carries the glow whose settings are copied.
    engine::Ref<qel::PostEffectPartialGlow> m_PartialGlow;
    bool m_Playing = false;
    engine::Ref<engine::SceneNode> m_TargetObj;
};
