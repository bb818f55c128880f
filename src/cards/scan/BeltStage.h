#pragma once

#include "cards/scan/BeltSwipe.h"
#include "engine/scene/TypeInfo.h"

class BeltScan_R05_00Script;
class CcokpitMobileCardScanGuide01Script;
class Cmn2DScript;

/// The belt that a pair of scanned cards goes into: it comes in over its backdrop once its pictures have
/// loaded, waits for the swipe of both hands, and turns. The scans that end in the belt derive from it and
/// run these steps from their own.
class BeltStage {
public:
    static void Reflect(engine::Type<BeltStage>& type);

protected:
    explicit BeltStage(BeltSwipe::RightFinger rightFinger) : m_Swipe(rightFinger) {}

    /// One frame of the step SCAN_SUCCESS, SCAN_SUCCESS_WAIT or PLAY_WAIT of `job`, which has lasted
    /// `jobTime`; each moves on to the next when it is over, and the last to SWILON_WAIT.
    template <class Job>
    void RunBeltStep(Job& job, float jobTime) {
        if (job == Job::SCAN_SUCCESS && BringBeltIn(jobTime)) {
            job = Job::SCAN_SUCCESS_WAIT;
        } else if (job == Job::SCAN_SUCCESS_WAIT && OfferSwipe()) {
            job = Job::PLAY_WAIT;
        } else if (job == Job::PLAY_WAIT && TurnOnSwipe()) {
            job = Job::SWILON_WAIT;
        }
    }
    /// The step SWILON_WAIT is over.
    bool IsBeltTurned() const;

    float PLAY_TIME = 5.0f;         ///< Seconds for which one done swipe waits for the other.
    float SWIPE_MOVE_POW = 100.0f;  ///< Pixels, on a screen 1280 wide.
    engine::Ref<CcokpitMobileCardScanGuide01Script> m_Guide01;
    engine::Ref<Cmn2DScript> m_BeltBG;
    engine::Ref<Cmn2DScript> m_BeltStart_R05_00;
    engine::Ref<BeltScan_R05_00Script> m_BeltScan_R05_00;
    engine::Ref<Cmn2DScript> m_SwipeGuide;

private:
    // Each is one frame of a step, and true when the step is over.
    /// A second after the pair was taken, and once the belt's pictures have loaded.
    bool BringBeltIn(float jobTime);
    bool OfferSwipe();
    bool TurnOnSwipe();

    BeltSwipe m_Swipe;
};
