#pragma once

#include "battle/choice/TolvanScanSetBase.h"
#include "cards/ScreenSteps.h"

class CcokpitMobileCardScanGuide00Script;

enum class LegendTolvanScanJob { INIT, SCAN_IN, SCAN, END, END_WAIT };

/// Summons a hero with one card: any card of its creature, whatever the theme.
class LegendTolvanScanSetScript : public TolvanScanSetBase, public ScreenSteps<LegendTolvanScanJob> {
public:
    /// The card to find.
    struct ST_SCAN_INFO {
        void init() { isScan = false; }

        std::string nadrelStr;
        std::string toyCodeStr;
        bool isScan = false;
    };

    static void Reflect(engine::Type<LegendTolvanScanSetScript>& type);

    /// It takes what the two-card scan takes, but only `nadrel1Str` decides.
    void In2D(CHAR_NO charNo, const std::string& nadrel1Str, const std::string& nadrel2Str,
              const std::string& toyCode1Str, const std::string& toyCode2Str);
    void Out2D();

private:
    void OnUpdate() override;

    void Scan();
    void RefuseNewCode();

    engine::Ref<CcokpitMobileCardScanGuide00Script> m_Guide00;

    std::array<SharedRow, 2> m_ScanDataTbl;          ///< The card accepted; only the first is used.
    std::array<std::string, 2> m_OldBarcodeStrList;  ///< The code refused last; only the first is used.
    ST_SCAN_INFO m_stScanInfo;
};
