#pragma once

#include "engine/scene/Component.h"

namespace Misc {

/// Named shakes, each a cosine on every axis. It only works out the displacement; a camera applies it.
class ShakeParam : public engine::Component {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        std::string m_Name;
        float m_Life = 0.0f;  ///< Seconds.
        engine::Vector3 m_Range{0.0f};
        engine::Vector3 m_Cycle{0.0f};  ///< Seconds a period; 0 switches the axis off.
        engine::Vector3 m_Offset{0.0f};
    };

    static void Reflect(engine::Type<ShakeParam>& type);

    /// With an unknown name nothing runs, and the displacement stays as it is.
    void StartShake(std::string_view name, bool isInfinite);
    /// At once, whatever the time.
    void StopShake(float fadeTime);
    /// From now on it only copies that one's displacement.
    void SetReference(ShakeParam* refParam) { m_Reference = refParam; }
    engine::Vector3 GetCurrentShake() const { return m_CurShake; }
    const Param* GetParam(std::string_view name) const;

    std::vector<Param> m_Params;
    engine::Vector3 m_CurShake{0.0f};

private:
    void OnUpdate() override;

    std::optional<Param> m_CurParam;
    float m_Time = 0.0f;
    bool m_IsInfinite = false;
    engine::Ref<ShakeParam> m_Reference;
};

}  // namespace Misc
