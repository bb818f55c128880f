#include "presentation/character/TolvanModel.h"

#include "core/time/QelTimer.h"
#include "engine/animation/SpringBoneManager.h"
#include "engine/base/Log.h"
#include "presentation/character/EquipmentSetting.h"
#include "sound/CharacterSound.h"
#include "sound/SoundManager.h"
#include "util/scene/Globals.h"

using namespace QelEngineBase;
using engine::Inactive;
using engine::Ref;
using engine::SimpleAnimation;

namespace {

using enum CharacterVoice::CATEGORY;

constexpr std::array s_MotionName{"IDL00", "APP00", "VOK00", "WIN00"};
constexpr std::array s_LoopMotionName{"IDL00_LP", "APP00_LP", "VOK00_LP", "WIN00_LP"};
constexpr std::array s_CommonVoiceTypeToCharacterVoiceCategory{
    vc_resolve, vc_excite,  vc_appeal,   vc_positive, vc_attack_s, vc_attack_m,  vc_attack_l, vc_attack_ll,
    vc_chase,   vc_spirits, vc_damage_s, vc_damage_m, vc_damage_l, vc_damage_ll, vc_hensin};

constexpr int kMotionCount = static_cast<int>(TolvanModel::MotionType::Num);
constexpr int kVoiceCount = static_cast<int>(TolvanModel::CommonVoiceType::Num);
constexpr int kCurrentEquipment = -1;
constexpr float kLoopFadeSeconds = 0.5f;

bool IsMotion(int motion) {
    return 0 <= motion && motion < kMotionCount;
}

}  // namespace

void TolvanModel::Reflect(engine::Type<TolvanModel>& type) {
    type.Field("m_CommonVoices", &TolvanModel::m_CommonVoices);
}

void TolvanModel::OnStart() {
    if (!m_IsInitialized) Init(0, MotionType::Idle, true);
}

void TolvanModel::OnUpdate() {
    AnimationEvaluate(QelTimer::GetDeltaTime());
}

void TolvanModel::Init(int equipIdx, MotionType motionType, bool isLog) {
    Globals::SetDefaultObjectLightLayer(Node());
    m_Setting = FindSetting();
    m_DefaultEquipIndex = equipIdx;
    ResetFieldScale();

    if (const auto targets = AnimationTargets(); !targets.empty()) {
        m_Setting->SetIndex(equipIdx);
        m_CharaAnimation.clear();
        for (const auto& target : targets) {
            auto animation = target->GetComponent<SimpleAnimation>();
            if (!animation) animation = target->AddComponent<SimpleAnimation>();
            RegisterMotions(*animation, *m_Setting, equipIdx, true);
            m_CharaAnimation.push_back(animation);
        }
        PlayNormalMotion(motionType, 0.0f, isLog);
    }

    m_InitialNodeSettingList.CreateList(Node());
    m_SpringBones = Node()->GetComponentsInChildren<engine::SpringBoneManager>(Inactive::Include);
    m_IsInitialized = true;
    // The first update is a frame away, and the model is already shown.
    AnimationEvaluate(0.0f);
}

Ref<EquipmentSetting> TolvanModel::FindSetting() const {
    return Node()->GetComponentInChildren<EquipmentSetting>(Inactive::Include);
}

void TolvanModel::RegisterMotions(SimpleAnimation& animation, const EquipmentSetting& setting, int equipIndex,
                                  bool skipHeldClips) {
    animation.SetPlayAutomatically(false);
    animation.SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    animation.SetManual(true);
    const auto isNew = [&](const std::shared_ptr<engine::AnimationClip>& clip) {
        return clip && !(skipHeldClips && animation.HasClip(clip));
    };
    for (int motion = 0; motion < kMotionCount; ++motion) {
        const auto clip = setting.GetNormalMotionClip(motion, equipIndex);
        if (!isNew(clip)) continue;
        animation.AddState(s_MotionName[motion], clip);
        const auto loop = setting.GetNormalMotionLoopClip(motion, kCurrentEquipment);
        if (isNew(loop)) animation.AddState(s_LoopMotionName[motion], loop);
    }
}

std::vector<Ref<engine::SceneNode>> TolvanModel::AnimationTargets() const {
    if (!m_Setting) return {};
    return m_Setting->AnimationTargets();
}

void TolvanModel::AssignSound(CharacterSound* sound) {
    m_Sound = sound;
}

float TolvanModel::FieldScale() const {
    return m_Setting ? m_Setting->FieldScale() : 1.0f;
}

void TolvanModel::ResetFieldScale() {
    Node()->SetLocalScale(engine::Vector3(FieldScale()));
}

void TolvanModel::ResetSpringBone() {
    for (const auto& springs : m_SpringBones) {
        if (springs) springs->Reset();
    }
}

void TolvanModel::EnableSpringBone(bool enable) {
    for (const auto& springs : m_SpringBones) {
        if (springs) springs->SetEnabled(enable);
    }
}

void TolvanModel::ResetAll() {
    ResetFieldScale();
    ResetNode();
    ResetSpringBone();
    EnableSpringBone(true);
}

void TolvanModel::PlayNormalMotion(MotionType motionType, float fadeTime, bool isLog) {
    EndMotionRoutine();
    if (!m_IsEnableNormalMotionChange) ChangeEquip(m_DefaultEquipIndex, true);
    if (!Node()->ActiveSelf()) {
        if (isLog) engine::Log::Warning("非表示でコルーチン開始できない：{}", Name());
        Node()->SetActive(true);
    }
    const engine::Routine routine = StartRoutine(RunNormalMotion(motionType, fadeTime));
    if (routine.IsRunning()) m_MotionEnumerator = routine;
    m_IsPauseMotion = false;
    m_PlayMotionType = motionType;
}

engine::Routine TolvanModel::RunNormalMotion(MotionType motionType, float fadeTime) {
    const int motion = static_cast<int>(motionType);
    if (m_CharaAnimation.empty() || !FindSetting() || !IsMotion(motion)) co_return;
    StartMotion(s_MotionName[motion], fadeTime);
    co_yield engine::NextFrame{};

    for (const auto& animation : m_CharaAnimation) {
        if (!animation->FindState(s_LoopMotionName[motion])) continue;
        while (!animation->IsFinished(s_MotionName[motion])) co_yield engine::NextFrame{};
        animation->CrossFade(s_LoopMotionName[motion], kLoopFadeSeconds);
    }
    m_MotionEnumerator = {};
}

void TolvanModel::StartMotion(const std::string& name, float fadeTime) {
    m_CharaAnimState.clear();
    for (const auto& animation : m_CharaAnimation) {
        if (fadeTime == 0.0f) animation->Stop();
        const auto state = animation->FindState(name);
        if (!state) {
            engine::Log::Warning("モーション未設定:{} : {}", Name(), name);
            continue;
        }
        animation->SetManual(true);
        animation->CrossFade(name, fadeTime);
        m_CharaAnimState.push_back(state);
    }
}

void TolvanModel::EndMotionRoutine() {
    std::exchange(m_MotionEnumerator, {}).Stop();
}

void TolvanModel::StopNormalMotion() {
    if (!m_MotionEnumerator) return;
    for (const auto& animation : m_CharaAnimation) {
        if (!animation->IsFinished()) animation->Stop();
    }
    EndMotionRoutine();
}

void TolvanModel::PauseNormalMotion() {
    const auto isFinished = [](const Ref<SimpleAnimation>& animation) { return animation->IsFinished(); };
    if (!m_MotionEnumerator || m_IsPauseMotion || std::ranges::any_of(m_CharaAnimation, isFinished)) return;
    for (const auto& state : m_CharaAnimState) state->SetSpeed(0.0f);
    m_MotionEnumerator.Pause();
    m_IsPauseMotion = true;
}

void TolvanModel::ResumeNormalMotion() {
    if (!m_MotionEnumerator || !m_IsPauseMotion) return;
    for (const auto& state : m_CharaAnimState) state->SetSpeed(1.0f);
    StartRoutine(m_MotionEnumerator);
    m_IsPauseMotion = false;
}

std::string TolvanModel::GetNormalMotionName(MotionType motionType) {
    const int motion = static_cast<int>(motionType);
    return IsMotion(motion) ? s_MotionName[motion] : "Invalid";
}

std::shared_ptr<engine::AnimationClip> TolvanModel::GetNormalMotionClip(int motion, int equipIndex) const {
    return m_Setting ? m_Setting->GetNormalMotionClip(motion, equipIndex) : nullptr;
}

void TolvanModel::AnimationEvaluate(float deltaTime) {
    for (const auto& animation : m_CharaAnimation) {
        if (animation) animation->Advance(deltaTime);
    }
}

engine::Vector3 TolvanModel::CalcAverageHeadPos(int count, float deltaTime) {
    const auto head = Node()->Search("head");
    if (!head) return Node()->Position();
    engine::Vector3 sum(0.0f);
    for (int i = 0; i < count; ++i) {
        AnimationEvaluate(deltaTime);
        sum += head->Position();
    }
    return sum / static_cast<float>(count);
}

void TolvanModel::ChangeEquip(int equipIndex, bool changeMotion) {
    const auto setting = FindSetting();
    if (!setting || equipIndex == setting->GetIndex()) return;
    setting->SetIndex(equipIndex);
    if (!changeMotion || !m_IsEnableNormalMotionChange) return;

    for (const auto& target : AnimationTargets()) {
        const auto animation = target->GetComponent<SimpleAnimation>();
        if (!animation) continue;
        animation->RemoveAllStates();
        RegisterMotions(*animation, *setting, kCurrentEquipment, false);
    }
}

void TolvanModel::EquipWepon(bool isEquip, bool changeMotion) {
    ChangeEquip(isEquip ? m_DefaultEquipIndex : 0, changeMotion);
}

int TolvanModel::PlayCategoryVoice(CharacterVoice::CATEGORY category) {
    return m_Sound ? m_Sound->PlayCategoryVoice(category) : -1;
}

std::optional<std::string> TolvanModel::GetCategoryVoiceName(CharacterVoice::CATEGORY category) const {
    return m_Sound ? m_Sound->GetCategoryVoiceName(category) : std::nullopt;
}

int TolvanModel::PlayUniqueVoice(int commonVoiceType) {
    const std::optional<std::string> common = GetUniqueVoice(commonVoiceType);
    if (!common) return -1;
    const int own = PlayCategoryVoice(s_CommonVoiceTypeToCharacterVoiceCategory[commonVoiceType]);
    if (own > 0) return own;

    SoundManager* const sound = common->empty() ? nullptr : SoundManager::I();
    if (!sound) return -1;
    const int soundNo = sound->GetId_FromName(*common);
    sound->PlayVoice(soundNo);
    return soundNo;
}

std::optional<std::string> TolvanModel::GetUniqueVoice(int commonVoiceType) const {
    if (commonVoiceType < 0 || commonVoiceType >= kVoiceCount) return std::nullopt;
    return commonVoiceType < std::ssize(m_CommonVoices) ? m_CommonVoices[commonVoiceType] : std::string();
}
