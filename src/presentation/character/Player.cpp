#include "presentation/character/Player.h"

#include "app/GameArchive.h"
#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "sound/CharacterSound.h"

using namespace QelEngineBase;

namespace {

constexpr auto kFallbackCharacter = static_cast<CHAR_NO>(2);

CardDataCharNo::Param RowOf(CHAR_NO charNo) {
    return GameArchive::I()->MasterDataMgr().GetCardDataCharNo(charNo);
}

}  // namespace

Player::Player(int playSide, CHAR_NO charNo, bool isHenshin)
    : PlaySide(playSide), CharNo(charNo), IsHenshin(isHenshin) {}

Player::~Player() {
    ReleaseSound();
}

void Player::Delete() {
    m_ModelLoader.Init();
    if (PlayerNull) PlayerNull->Node()->Destroy();
    PlayerNull = nullptr;
    ReleaseSound();
    m_Fallback = Fallback::Untried;
}

void Player::ReleaseSound() {
    if (m_SoundLoader) std::exchange(m_SoundLoader, nullptr)->Dispose();
}

bool Player::Load() {
    if (IsModelLoaded()) {
        engine::Log::Error("エラー：モデルロード済みです。");
        return false;
    }
    m_CharData = RowOf(CharNo);
    LoadModelOf(m_CharData);
    ReleaseSound();
    if (!m_CharData.SoundPath.empty()) {
        m_SoundLoader = QelPackageLoader::I()->LoadTemplateAsync(ASSET_PATH(m_CharData.SoundPath, false));
    }
    IsUniqueVoice = false;
    m_Fallback = Fallback::Untried;
    m_Jobno = JOBNO::MODEL_LOAD;
    return true;
}

void Player::LoadModelOf(const CardDataCharNo::Param& row) {
    const std::string path = fmt::format("3D/Character/{0}/{1}/pfb_cha_{1}_000.template",
                                         engine::EnumName(row.Generation), row.TolvanId);
    m_ModelLoader.LoadInstant(ASSET_PATH(path, false), false, nullptr);
}

void Player::Update() {
    m_ModelLoader.Update();
    if (m_Jobno == JOBNO::MODEL_LOAD) WaitForLoads();
}

void Player::WaitForLoads() {
    if (!m_ModelLoader.IsLoadEnd() || (m_SoundLoader && !m_SoundLoader->IsLoadEnd())) return;
    if (!IsModelLoaded()) return LoadDummy();

    BuildRoot();
    Tolvan = ModelObject()->GetComponent<TolvanModel>();
    if (!Tolvan) Tolvan = ModelObject()->AddComponent<TolvanModel>();
    Tolvan->Init(m_CharData.EquipIndex, TolvanModel::MotionType::Idle, false);
    AttachSound();
    m_Jobno = JOBNO::IDLE;
}

// Without the fallback too the load never ends, because owners rely on a model once it has.
void Player::LoadDummy() {
    switch (m_Fallback) {
        case Fallback::Untried:
            LoadModelOf(RowOf(kFallbackCharacter));
            m_Fallback = Fallback::Loading;
            break;
        case Fallback::Loading:
            engine::Log::Error("neither the model of character {} nor the fallback model could be loaded",
                               static_cast<int>(CharNo));
            m_Fallback = Fallback::Failed;
            break;
        case Fallback::Failed: break;
    }
}

void Player::BuildRoot() {
    const auto root =
        engine::SceneNode::Create(fmt::format("{}_{:02}", PlaySide == 0 ? "Player" : "Enemy", CorpsNo));
    root->MakePersistent();
    PlayerNull = root->AddComponent<::PlayerNull>();
    ModelObject()->SetParent(root);
}

void Player::AttachSound() {
    if (!m_SoundLoader || m_SoundLoader->IsFatalError()) return;
    const auto source = m_SoundLoader->GetSubstance();
    if (!source) return;

    const auto instance = source->Instantiate(ModelObject());
    const auto sound = instance->GetComponentInChildren<CharacterSound>(engine::Inactive::Include);
    if (!sound) return instance->Destroy();
    sound->Init();
    Tolvan->AssignSound(sound);
    IsUniqueVoice = true;
}
