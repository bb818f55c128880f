/*
 * Owns one Player and shows its model on a stand. Load starts the loading, Update carries it on
 * each frame, and Place may run once IsLoadEnd is true. After that the model idles,
 * PlayRandomMotion interrupts the idle with a pose, and Update blends back when the pose has
 * ended.
 */
#include "cards/binder/DisplayedHero.h"

#include "cards/binder/DrawAnother.h"
#include "presentation/character/Player.h"
#include "presentation/character/TolvanModel.h"

namespace {

using MotionType = TolvanModel::MotionType;

constexpr MotionType kRandomMotions[] = {MotionType::App, MotionType::Vok, MotionType::Win};
constexpr float kBlendSeconds = 0.5f;
constexpr int kHeroSide = 0;

}  // namespace

DisplayedHero::DisplayedHero() = default;
DisplayedHero::~DisplayedHero() = default;

void DisplayedHero::Load(CHAR_NO charNo) {
    Delete();
    m_Player = std::make_unique<Player>(kHeroSide, charNo, false);
    m_Player->Init();
    m_Player->Load();
}

// False without a player too, so waiting on this before any Load would not end.
bool DisplayedHero::IsLoadEnd() const {
    return m_Player && m_Player->IsLoadEnd();
}

// Uses m_Player unchecked, so wait for IsLoadEnd first. Without a model object the stand stays
// empty and no idle starts.
void DisplayedHero::Place(engine::SceneNode& stand) {
    m_Model = m_Player->Tolvan;
    m_ModelObj = m_Player->ModelObject();
    if (!m_ModelObj) return;
    m_ModelObj->SetParent(&stand, engine::Keep::Local);
    m_ModelObj->SetLocalPosition(engine::Vector3(0.0f));
    m_ModelObj->SetLocalRotation(engine::kNoRotation);
    m_ModelObj->SetActive(true);
    PlayIdle();
}

void DisplayedHero::Delete() {
    if (!m_Player) return;
    StopMotion();
    m_Player->Delete();
    m_Player.reset();
    m_Model = nullptr;
    m_ModelObj = nullptr;
}

void DisplayedHero::Update() {
    if (m_Player) m_Player->Update();
    // The type check keeps an idle from being restarted every frame: only the pose last drawn,
    // once ended, leads back to Idle.
    if (m_Model && m_Model->PlayMotionType() == kRandomMotions[m_oldMot_idx] && IsMotionEnd()) {
        m_Model->PlayNormalMotion(MotionType::Idle, kBlendSeconds, true);
    }
}

void DisplayedHero::PlayIdle() {
    // Counts as if pose 0 had just been played, so the next draw gives pose 1 or 2: a drawn 0 is
    // moved on to 1.
    m_oldMot_idx = 0;
    if (m_Model) m_Model->PlayNormalMotion(MotionType::Idle, 0.0f, true);
}

bool DisplayedHero::PlayRandomMotion() {
    if (!m_Model || !IsMotionEnd()) return false;
    m_oldMot_idx = DrawAnother(std::size(kRandomMotions), m_oldMot_idx);
    m_Model->PlayNormalMotion(kRandomMotions[m_oldMot_idx], kBlendSeconds, true);
    return true;
}

void DisplayedHero::StopMotion() {
    if (m_Model) m_Model->StopNormalMotion();
}

// Having no model counts as ended, so a caller that waits for the end of a motion is not held up.
bool DisplayedHero::IsMotionEnd() const {
    return !m_Model || m_Model->IsPlayEndNormalMotion();
}

float DisplayedHero::Turn() const {
    return m_ModelObj ? m_ModelObj->LocalEuler().y : 0.0f;
}

void DisplayedHero::SetTurn(float degrees) {
    if (m_ModelObj) m_ModelObj->SetLocalEuler({0.0f, degrees, 0.0f});
}
