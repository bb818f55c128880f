#pragma once

#include "engine/animation/SimpleAnimation.h"
#include "presentation/character/ITimelineAnimationTarget.h"
#include "presentation/character/NodeSettingList.h"
#include "sound/CharacterVoice.h"

class CharacterSound;
class EquipmentSetting;

namespace engine {
class SpringBoneManager;
}

/// Drives a character's model, from its root: equipment, normal motions and voices. The motions follow the
/// flow layer's time.
class TolvanModel : public engine::Component, public ITimelineAnimationTarget {
public:
    enum class MotionType { None = -1, Idle, App, Vok, Win, Num };
    enum class CommonVoiceType {
        Kime01,
        Ikigomi01,
        Ikigomi02,
        Home01,
        Atk01,
        Atk02,
        Atk03,
        Atk04,
        Sync01,
        Sync02,
        Damage01,
        Damage02,
        Damage03,
        Damage04,
        Henshin01,
        Num
    };
    using ESCommonVoiceType = qel::EnumString<CommonVoiceType>;

    static void Reflect(engine::Type<TolvanModel>& type);

    /// `equipIdx` becomes the default equipment. Without this call the model starts unarmed and idle.
    void Init(int equipIdx, MotionType motionType, bool isLog);
    std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const override;
    /// Whether a change of equipment may bring that equipment's motions.
    void EnableMotionChangeByEquip(bool isEnable) { m_IsEnableNormalMotionChange = isEnable; }
    void AssignSound(CharacterSound* sound);

    float FieldScale() const;
    void ResetFieldScale();
    /// These two go back to how the nodes were at Init.
    void ResetNode() { m_InitialNodeSettingList.Reset(); }
    void SetInitialVisibility() { m_InitialNodeSettingList.ResetVisible(); }
    void ResetSpringBone();
    void EnableSpringBone(bool enable);
    void ResetAll();

    /// Shows the model with its default equipment, plays the motion and then blends into its loop.
    void PlayNormalMotion(MotionType motionType, float fadeTime, bool isLog);
    /// These three act only until the loop has begun.
    void StopNormalMotion();
    void PauseNormalMotion();
    void ResumeNormalMotion();
    /// True once the loop has begun; for a motion without one, from its second frame on.
    bool IsPlayEndNormalMotion() const { return !m_MotionEnumerator; }
    bool IsPauseMotion() const { return m_IsPauseMotion; }
    MotionType PlayMotionType() const { return m_PlayMotionType; }
    static std::string GetNormalMotionName(MotionType motionType);
    std::shared_ptr<engine::AnimationClip> GetNormalMotionClip(int motion, int equipIndex) const;
    void AnimationEvaluate(float deltaTime);
    /// In world space. It advances the motion by `count` steps of `deltaTime`.
    engine::Vector3 CalcAverageHeadPos(int count, float deltaTime);

    void ChangeEquip(int equipIndex, bool changeMotion);
    void EquipWepon(bool isEquip, bool changeMotion);

    /// The largest int when one of the character's own lines plays, and otherwise -1.
    int PlayCategoryVoice(CharacterVoice::CATEGORY category);
    std::optional<std::string> GetCategoryVoiceName(CharacterVoice::CATEGORY category) const;
    /// The character's own line as above, or else the common voice, whose sound number it gives.
    int PlayUniqueVoice(int commonVoiceType);
    std::optional<std::string> GetUniqueVoice(int commonVoiceType) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { EndMotionRoutine(); }

    engine::Ref<EquipmentSetting> FindSetting() const;
    /// `skipHeldClips` leaves out a clip that the animation holds already, under any name.
    void RegisterMotions(engine::SimpleAnimation& animation, const EquipmentSetting& setting, int equipIndex,
                         bool skipHeldClips);
    void StartMotion(const std::string& name, float fadeTime);
    engine::Routine RunNormalMotion(MotionType motionType, float fadeTime);
    void EndMotionRoutine();

    std::vector<std::string> m_CommonVoices;  ///< Names in the sound catalogue, by CommonVoiceType.
    std::vector<engine::Ref<engine::SimpleAnimation>> m_CharaAnimation;
    std::vector<std::shared_ptr<engine::SimpleAnimation::State>>
        m_CharaAnimState;  ///< Of the current motion.
    engine::Routine m_MotionEnumerator;
    engine::Ref<EquipmentSetting> m_Setting;
    NodeSettingList m_InitialNodeSettingList;
    std::vector<engine::Ref<engine::SpringBoneManager>> m_SpringBones;
    bool m_IsInitialized = false;
    bool m_IsEnableNormalMotionChange = false;
    int m_DefaultEquipIndex = 0;
    bool m_IsPauseMotion = false;
    MotionType m_PlayMotionType = MotionType::None;
    engine::Ref<CharacterSound> m_Sound;
};
