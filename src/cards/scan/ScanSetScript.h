#pragma once

#include "cards/CardEnums.h"
#include "cards/ScreenSteps.h"
#include "cards/database/ResultTable.h"
#include "engine/scene/Component.h"

class CcokpitMobileCardScanGuide00Script;
class Cmn2DScript;
class CmnCardScanScript;

enum class ScanSetJob {
    INIT,
    SCAN,
    SCAN_SUCCESS,
    SCAN_SUCCESS_WAIT,
    SWITCH_BATTLE_RELEASE,
    BATTLE_RELEASE,
    BATTLE_RELEASE_TIPS,
    BATTLE_RELEASE_TIPS_WAIT,
    SCAN_INIT,
    END,
    END_WAIT
};

/// The binder's scan tab. It registers each new card, shows it, and announces the heroes that it unlocks:
/// first the one that its creature brings, then the one printed on it.
class ScanSetScript : public engine::Component, public ScreenSteps<ScanSetJob> {
public:
    static void Reflect(engine::Type<ScanSetScript>& type);

    void In2D();
    /// Leaves the result and hero panels as they are.
    void Out2D();
    void OnClick_OutRelease01();

private:
    void OnUpdate() override;

    void RunStep();
    void Scan();
    bool Register(const std::string& code);
    void AnnounceNextHero();
    void ResumeScan();
    Cmn2DScript* ResultPanel() const { return m_isEnableNadrel ? m_Result00 : m_Result01; }

    engine::Ref<engine::SceneNode> m_UISetCameraObj;
    engine::Ref<CmnCardScanScript> m_CmnCardScanScript;
    engine::Ref<Cmn2DScript> m_CmnCardScan;
    engine::Ref<CcokpitMobileCardScanGuide00Script> m_Guide00;
    engine::Ref<Cmn2DScript> m_Result00;   ///< For a card with an active creature.
    engine::Ref<Cmn2DScript> m_Result01;   ///< For any other.
    engine::Ref<Cmn2DScript> m_Release00;  ///< Heralds a hero.
    engine::Ref<Cmn2DScript> m_Release01;  ///< Shows it, until it is closed.

    SharedRow m_ScanData;
    CHAR_NO m_UnlockCharNo = CHAR_NO::NONE;  ///< The creature's hero.
    bool m_isEnableNadrel = true;
    bool m_isUnlockNew = false;     ///< That hero is still to be announced.
    bool m_isUnlockLegend = false;  ///< So is the card's own.
    std::string m_OldBarcodeStr;
};
