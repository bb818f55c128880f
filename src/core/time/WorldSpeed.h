#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "engine/base/LiveList.h"

class IWorldSpeedComponent {
public:
    virtual void SetWorldSpeed(float speed) = 0;

protected:
    ~IWorldSpeedComponent() = default;
};

/// The speed of game time in each layer: the product of a debug, a global, a section and a component factor.
/// The slash key pauses and resumes, comma halves the debug factor and period doubles it.
class WorldSpeed : public QelEngineBase::QelSingletonAgent<WorldSpeed> {
public:
    enum class COMPONENT_LAYER { FLOW, MODEL, STAGE, EFFECT, SCRIPT, UI, NUM };
    enum class SECTION_LAYER { GAME_FLOW, GAME_3D, GAME_2D, NUM };

    static void OnBeforeSceneLoadRuntimeMethod();

    void SetDebugWorldSpeed(float value) { m_Debug.Set(value); }
    void SetGlobalWorldSpeed(float value) { m_Global.Set(value); }
    void SetSectionWorldSpeed(SECTION_LAYER layer, float value);
    void SetComponentWorldSpeed(COMPONENT_LAYER layer, float value);

    float GetComponentSpeed(COMPONENT_LAYER layer) const { return CalcSpeed(layer); }
    float CalcSpeed(COMPONENT_LAYER layer) const;
    bool IsDirty(COMPONENT_LAYER layer) const;
    void ResetDirty();

    /// The receiver, which is not owned, is told the speed now and late in each frame that changed it.
    void Register(COMPONENT_LAYER layer, IWorldSpeedComponent* comp);
    void Unregister(COMPONENT_LAYER layer, IWorldSpeedComponent* comp);

private:
    static constexpr size_t kLayerCount = static_cast<size_t>(COMPONENT_LAYER::NUM);

    struct Factor {
        float speed = 1.0f;
        bool isDirty = false;

        void Set(float value) {
            if (value != speed) *this = {value, true};
        }
    };

    void OnLateUpdate() override;
    void ReadDebugKeys();
    const Factor& SectionOf(COMPONENT_LAYER layer) const;

    Factor m_Debug{1.0f, true};
    Factor m_Global;
    std::array<Factor, static_cast<size_t>(SECTION_LAYER::NUM)> m_Sections;
    std::array<Factor, kLayerCount> m_Components;
    std::array<engine::LiveList<IWorldSpeedComponent>, kLayerCount> m_RegisterList;
    bool m_PauseFlag = false;
};
