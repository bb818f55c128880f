#pragma once

#include "engine/scene/Component.h"
#include "presentation/character/ITimelineAnimationTarget.h"

namespace engine {
class AnimationClip;
}

/// A model's equipment states: what each shows, and its normal motions. State 0 is unarmed.
class EquipmentSetting : public engine::Component, public ITimelineAnimationTarget {
public:
    struct NormalMotion {
        static void Reflect(engine::Type<NormalMotion>& type);

        std::shared_ptr<engine::AnimationClip> m_AnimationClip;
        std::shared_ptr<engine::AnimationClip> m_LoopAnimationClip;  ///< Follows once the first has ended.
    };

    struct StateElem {
        static void Reflect(engine::Type<StateElem>& type);

        void SetVisible(bool isVisible) const;

        std::string m_StateName = "名称(任意)";
        std::vector<engine::Ref<engine::SceneNode>> m_ActiveModels;
        std::vector<NormalMotion> m_NormalMotions;  ///< By TolvanModel::MotionType.
    };

    static void Reflect(engine::Type<EquipmentSetting>& type);

    std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const override {
        return m_AnimationModels;
    }
    float FieldScale() const { return m_FieldScale; }

    /// Clamped; -1 shows the models of all states.
    void SetIndex(int idx);
    void UpdateVisible();
    int GetIndex() const { return m_CurrentIndex; }
    int GetIndexCount() const { return static_cast<int>(m_States.size()); }

    // A negative `equipIndex` is the current state, and one beyond the end the last.
    std::string GetName(int equipIndex) const;
    std::shared_ptr<engine::AnimationClip> GetNormalMotionClip(int motion, int equipIndex) const;
    std::shared_ptr<engine::AnimationClip> GetNormalMotionLoopClip(int motion, int equipIndex) const;

    int m_CurrentIndex = 0;

private:
    const StateElem* FindState(int equipIndex) const;
    NormalMotion MotionOf(int motion, int equipIndex) const;

    std::vector<engine::Ref<engine::SceneNode>> m_AnimationModels;
    std::vector<StateElem> m_States;
    float m_FieldScale = 1.0f;
    int m_PrevIndex = -1;  ///< The index that is shown.
};
