#pragma once

#include "battle/state/BattleMgr.h"

namespace engine {
class Camera;
}

class TimelineMain;

/// How the battle's flows drive the sequencer and show what stands on the stage.
namespace BattleStaging {

/// There is one from the master flow's first job to its last.
TimelineMain& Sequencer();
/// That of the first staging camera, also while it is switched off.
engine::Ref<engine::Camera> Camera();

/// Cuts off the sequence that is playing, if any, for one that holds its last frame. It is lent the stage and
/// the participants' models.
void Start(const std::string& path);
void Start(BattleMgr::TIMELINE_NO timelineNo);
/// Leaves no sequence playing.
void Stop();
/// Whether the sequence that was started `seconds` ago holds its last frame.
bool HasEnded(float seconds);
/// All but freezes a lead-in while the player is to tap.
void SlowDown();
void ResumeSpeed();

/// Starts loading sequences; the sequencer tells when they are there.
void Preload(const std::vector<std::string>& paths);

/// Does nothing for a side without a loaded model.
void ShowModel(int playSide, bool isVisible);
/// Shows the hero with its weapon.
void ArmHero();
/// What places a participant while no sequence has borrowed its model.
engine::SceneNode& RootOf(int playSide);
/// The stage with its volume, and both models.
void ShowWholeStage(bool isVisible);

}  // namespace BattleStaging
