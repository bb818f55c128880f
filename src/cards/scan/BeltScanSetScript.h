#pragma once

#include <array>

#include "cards/ScreenSteps.h"
#include "cards/database/ResultTable.h"
#include "cards/scan/BeltStage.h"
#include "engine/scene/Component.h"

class BeltSuccess2D_R05_00Script;
class CmnCardScanScript;

enum class BeltScanSetJob {
    INIT,
    BELT_START_WAIT,
    SCAN_IN,
    SCAN,
    SCAN_SUCCESS,
    SCAN_SUCCESS_WAIT,
    PLAY_WAIT,
    SWILON_WAIT,
    RAINBOW_WAIT,
    BELT_SUCCESS_2D,
    BELT_SUCCESS_2D_WAIT,
    BELT_SUCCESS_2D_SE_WAIT,
    BELT_SUCCESS_2D_OUT_WAIT,
    SCAN_INIT,
    END,
    END_WAIT
};

/// The binder's belt scan: two cards go into the belt, and the gesture shows the stamp of their creatures, or
/// a rainbow. The cards need not be registered, and the stamp is released as soon as they are read.
class BeltScanSetScript : public engine::Component, public ScreenSteps<BeltScanSetJob>, public BeltStage {
public:
    static void Reflect(engine::Type<BeltScanSetScript>& type);

    BeltScanSetScript() : BeltStage(BeltSwipe::RightFinger::InRightHalf) {}

    void In2D();
    void Out2D();
    /// Takes two fixed cards in the place of the camera's.
    void OnClick_TrialButton();
    /// From the belt back to the camera.
    void OnClick_OutRelease();

private:
    void OnUpdate() override;

    void RunStep();
    void OpenScan();
    void Scan();
    /// False when the side has just shown a code that is no card.
    bool AnswerNewText(int side);
    void TakePair();
    void ReleaseStamp();
    void FinishBelt();
    void CelebrateStamp();
    void ResumeScan();
    void ForgetPair();
    void TakeBeltOut();
    void RestoreMusic();

    engine::Ref<engine::SceneNode> m_UISetCameraObj;
    engine::Ref<CmnCardScanScript> m_CmnCardScanScript;
    engine::Ref<Cmn2DScript> m_CmnCardScan;
    engine::Ref<Cmn2DScript> m_TrialButton;
    engine::Ref<BeltSuccess2D_R05_00Script> m_BeltSuccess2D_R05_00;

    std::array<SharedRow, 2> m_ScanDataTbl;
    bool m_IsTrial = false;
    SharedRow m_GetStampData;
    bool m_isBestMatch = true;                       ///< The pair has a stamp.
    bool m_isActStampGet = true;                     ///< This scan has released it.
    std::array<std::string, 2> m_OldBarcodeStrList;  ///< The last text of each side that was answered.
    std::optional<float> m_BGM_Volume;               ///< The music's level, while it is lowered.
};
