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

    // Each of these is one frame of a step, and is true when the step is over.
    /// A second after the pair was taken, and once the belt's pictures have loaded.
    bool BringBeltIn(float jobTime);
    bool OfferSwipe();
    bool TurnOnSwipe();
    bool IsBeltTurned() const;

    float PLAY_TIME = 5.0f;         ///< Seconds for which one done swipe waits for the other.
    float SWIPE_MOVE_POW = 100.0f;  ///< Pixels, on a screen 1280 wide.
    engine::Ref<CcokpitMobileCardScanGuide01Script> m_Guide01;
    engine::Ref<Cmn2DScript> m_BeltBG;
    engine::Ref<Cmn2DScript> m_BeltStart_R05_00;
    engine::Ref<BeltScan_R05_00Script> m_BeltScan_R05_00;
    engine::Ref<Cmn2DScript> m_SwipeGuide;

private:
    BeltSwipe m_Swipe;
};
