#pragma once

#include "battle/choice/TolvanScanSetBase.h"
#include "cards/ScreenSteps.h"
#include "cards/scan/BeltStage.h"

enum class NewTolvanScanJob {
    INIT,
    BELT_START_WAIT,
    SCAN_IN,
    SCAN,
    SCAN_SUCCESS,
    SCAN_SUCCESS_WAIT,
    PLAY_WAIT,
    SWILON_WAIT,
    SWILON_SE_WAIT,
    END,
    END_WAIT
};

/// Summons a hero with the cards of its two creatures, one in each half of the picture and either way round.
/// For a hero of the type NEW they then go into the belt, which waits for the swipe.
class NewTolvanScanSetScript : public TolvanScanSetBase,
                               public ScreenSteps<NewTolvanScanJob>,
                               public BeltStage {
public:
    static void Reflect(engine::Type<NewTolvanScanSetScript>& type);

    NewTolvanScanSetScript() : BeltStage(BeltSwipe::RightFinger::Anywhere) {}

    void In2D(CHAR_NO charNo, const std::string& nadrel1Str, const std::string& nadrel2Str,
              const std::string& toyCode1Str, const std::string& toyCode2Str, const std::string& beltType);
    void Out2D();

private:
    /// One of the two cards to find.
    struct ST_SCAN_INFO {
        void init() {
            isScan = false;
            isScanSideL = false;
        }

        std::string nadrelStr;
        std::string toyCodeStr;
        bool isScan = false;
        bool isScanSideL = false;
    };

    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    void OnUpdate() override;

    void RunStep();
    void Scan();
    void AnswerNewCode(int side);
    /// True if the row is a card that is still missing, which is then found on that side.
    bool Claim(const ResultRow& card, int side);
    void TakePair();
    bool HasBelt() const;

    std::array<SharedRow, 2> m_ScanDataTbl;          ///< The card accepted on each side.
    std::array<std::string, 2> m_OldBarcodeStrList;  ///< The code answered last on each side.
    std::array<ST_SCAN_INFO, 2> m_stScanInfoTbl;
    std::string m_BeltTypeStr;
};
