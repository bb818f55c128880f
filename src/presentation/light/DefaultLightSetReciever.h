#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/base/Event.h"

namespace engine {
class Light;
}

/// Gives a scene's four lights and its ambient colour one set from the preset text of a group. The text's
/// format is in docs/effects.md.
class DefaultLightSetReciever : public QelEngineBase::QelBaseAgent {
public:
    static constexpr int GROUP_MAX = 60;
    static constexpr int SET_MAX = 40;
    static constexpr int LIGHT_NUM = 4;

    struct LIGHT_DATA {
        engine::Vector4 DiffuseColor{0.0f};  ///< Colour times intensity, and a point light's range.
        engine::Vector4 AmbientColor{0.0f};  ///< The first light of a set holds the sum of all four.
        engine::Vector4 Direction{0.0f};     ///< With a w other than 0, a point light's position.
    };
    struct LIGHT_SET {
        std::array<LIGHT_DATA, LIGHT_NUM> Set;
    };

    static void Reflect(engine::Type<DefaultLightSetReciever>& type);

    /// Both count from 0. It takes effect in the next update; a text or set that is missing changes nothing.
    void ChangeLight(int GroupNo, int SetNo);
    /// For authoring: captures the lights and the ambient colour as they stand into the current set.
    void Apply();

    /// Shows a marker for each light, until the receiver is next enabled.
    bool m_DebugMode = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void UpdateDebugDisplay();
    /// False when the group has no text.
    bool LoadGroup();
    void ApplySet(const LIGHT_SET& set);
    void ApplyAmbient() const;
    bool IsSetNoValid() const { return m_SetNo >= 0 && m_SetNo < SET_MAX; }

    std::array<engine::Ref<engine::SceneNode>, LIGHT_NUM> m_Transform;
    std::array<engine::Ref<engine::Light>, LIGHT_NUM> m_Light;
    std::array<engine::Ref<engine::SceneNode>, LIGHT_NUM> m_LightDebug;  ///< Each with a child "Cube".
    bool _DebugMode = false;                                             ///< As last applied.
    int m_GroupNo = 0;
    int m_SetNo = 0;
    int m_AppliedGroupNo = -1;
    int m_AppliedSetNo = -1;
    /// Slots that a group's text does not reach keep the sets of an earlier group.
    std::array<std::optional<LIGHT_SET>, SET_MAX> m_LightSetData;
    engine::Color m_AmbientColor = engine::Color::White();
    engine::ListenerId m_SceneListener = 0;
};
