/*
 * Wraps the timeline sequencer for the battle's flows: a start hands over the file, both models
 * and the stage, cuts off what is still playing and then plays. It keeps no state of its own, so
 * each call looks up the sequencer and the battle afresh, and callers measure the time since a
 * start themselves for HasEnded. The sequencer has to exist before any call that reaches it.
 */
#include "battle/flow/BattleStaging.h"

#include "app/GameArchive.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "presentation/character/Player.h"
#include "presentation/character/TolvanModel.h"
#include "staging/sequencer/TimelineMain.h"
#include "staging/sequencer/TimelineMgr.h"
#include "staging/services/TimelineCamera.h"
#include "util/scene/CommonUtil.h"

namespace BattleStaging {
namespace {

/// For this long after a start, the sequencer may still be speaking of the sequence before.
constexpr float kStartLag = 0.1f;
constexpr float kSlowScale = 0.03f;
/// The slow motion is full for a lead-in that is at least kSlowScale longer than this.
constexpr float kSlowDuration = 1.43f;

BattleMgr& Battle() {
    return GameArchive::I()->BattleMgr();
}

engine::Ref<engine::SceneNode> ModelOf(int playSide) {
    // A side without a player gives null instead of failing, so a sequence can start before the
    // hero is chosen.
    const Player* const player = Battle().GetPlayer(playSide);
    return player ? player->ModelObject() : nullptr;
}

}  // namespace

TimelineMain& Sequencer() {
    return *TimelineMgr::I()->timelineMain();
}

engine::Ref<engine::Camera> Camera() {
    return Sequencer().Camera()->GetCameraAnimObject()->GetComponentInChildren<engine::Camera>(
        engine::Inactive::Include);
}

void Start(const std::string& path) {
    TimelineMain& sequencer = Sequencer();
    sequencer.SetPlayData_File(path, true);
    sequencer.SetActor(ActorType::Player_1, ModelOf(BattleMgr::kHero));
    sequencer.SetActor(ActorType::Enemy_1, ModelOf(BattleMgr::kEnemy));
    sequencer.SetActor(ActorType::Stage, Battle().Stage().StageObj());
    // The old sequence is cut off after the new data and actors are set, and right before Play.
    Stop();
    sequencer.Play();
}

void Start(BattleMgr::TIMELINE_NO timelineNo) {
    Start(Battle().GetTimelinePath(timelineNo));
}

// A stop that is asked for while nothing plays would cut off the next sequence instead.
void Stop() {
    if (!Sequencer().IsEnd()) Sequencer().ForcedStopPlayingProd();
}

bool HasEnded(float seconds) {
    return seconds >= kStartLag && Sequencer().IsLastFrame();
}

void SlowDown() {
    // The excess over 1.43 s, capped at 0.03, decides the scale. A lead-in of 2 s has the full
    // excess, which gives 0 and is raised to the floor of 0.03. One of 1.445 s has an excess of
    // 0.015 and runs at half speed, and one of exactly 1.43 s at normal speed.
    const float excess = std::min(static_cast<float>(Sequencer().GetDuration()) - kSlowDuration, kSlowScale);
    Sequencer().SetTimeScale(std::max(kSlowScale, (kSlowScale - excess) / kSlowScale));
}

void ResumeSpeed() {
    Sequencer().SetTimeScale(1.0f);
}

void Preload(const std::vector<std::string>& paths) {
    // Without paths, no load is started at all.
    if (paths.empty()) return;
    for (const std::string& path : paths) Sequencer().SetLoadPlayData_File(path, true);
    // The loop just names the files; this one call starts loading them together.
    Sequencer().LoadPlayData();
}

void ShowModel(int playSide, bool isVisible) {
    CommonUtil::SetVisible(ModelOf(playSide), isVisible);
}

void ArmHero() {
    ShowModel(BattleMgr::kHero, true);
    // Unlike ShowModel, this needs the hero to exist; a missing Tolvan merely leaves the weapon
    // out.
    if (const auto tolvan = Battle().GetPlayer(BattleMgr::kHero)->Tolvan) tolvan->EquipWepon(true, true);
}

engine::SceneNode& RootOf(int playSide) {
    return *Battle().GetPlayer(playSide)->PlayerNull->Node();
}

void ShowWholeStage(bool isVisible) {
    if (const auto volume = Battle().Stage().GlobalVolume()) volume->SetWeight(isVisible ? 1.0f : 0.0f);
    CommonUtil::SetVisible(Battle().Stage().StageObj(), isVisible);
    ShowModel(BattleMgr::kHero, isVisible);
    ShowModel(BattleMgr::kEnemy, isVisible);
}

}  // namespace BattleStaging
