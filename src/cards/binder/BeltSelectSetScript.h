#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// The guide on the belt tab, who speaks a line when tapped.
class BeltSelectSetScript : public engine::Component {
public:
    static void Reflect(engine::Type<BeltSelectSetScript>& type);

    BeltSelectSetScript();

    /// Ignored while the guide speaks.
    void OnClick_Voice();

private:
    void OnUpdate() override;
    void SetSpeaking(bool isSpeaking);

    engine::Ref<engine::Image> m_CharaImage;
    std::shared_ptr<engine::Sprite> m_CharaSprite01;  ///< At rest.
    std::shared_ptr<engine::Sprite> m_CharaSprite02;  ///< Speaking.
    float m_EnsureTime = 1.0f;                        ///< The least seconds for which the second one stays.

    std::vector<int> m_VoiceList;  ///< The lines, by sound number.
    int m_OldVoiceIdx = -1;
    bool m_isPlaying = false;
    float m_Timer = 0.0f;
};
