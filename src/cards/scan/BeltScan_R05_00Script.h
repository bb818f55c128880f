#pragma once

#include "cards/database/CardRecords.h"
#include "cards/database/ResultTable.h"
#include "ui2d/widget/AnimatedCockpit.h"

/// The belt with two cards in it. After its In it waits for the gesture, and Swivlon plays the finish in the
/// colours of the two creatures.
class BeltScan_R05_00Script : public AnimatedCockpit {
public:
    enum class SWIVLON_TYPE { NORMAL, SAME, SAME_WHITE };

    static void Reflect(engine::Type<BeltScan_R05_00Script>& type);

    /// `stamp` is a stamp's Value, or "NONE".
    void ChangeTexture(const ResultRow& dataL, const ResultRow& dataR, const std::string& stamp);
    void Swivlon();
    bool IsSwivlonEnd() const { return GetNowJob() != kSwivlonJob; }
    void Rainbow();
    bool IsRainbowEnd() const { return GetNowJob() != kRainbowJob; }

    // Animation events
    void PlaySE_0010();
    void PlaySE_0011();
    void PlaySE_0012();
    void PlaySE_0013();
    /// The stamp's fanfare.
    void PlaySE_0014();
    /// Starts the loop of one card; the next replaces it by that of two, which Swivlon stops.
    void PlayVoice_NadrelL();
    void PlayVoice_NadrelR();

private:
    using Images = Refs<engine::Image>;

    static const JobFunc kSwivlonJob, kRainbowJob;

    void InitOriginal() override;
    void Job_In() override;
    void Job_PlayToEnd();

    void ShowCard(const ResultRow& card, const Images& backs, const Images& fronts);
    /// Returns the colour's name, which is empty if it has no row.
    std::string ShowColor(const ResultRow& card, const Images& orbs, const Images& bursts);

    std::string m_InputWaitName = "InputWait";
    std::string m_SwivlonName = "Swivlon";
    std::string m_SwivlonSameColorName = "Swivlon_B";
    std::string m_SwivlonWhiteColorName = "Swivlon_C";
    std::string m_RainbowName = "Rainbow";
    std::shared_ptr<engine::Sprite> m_DefaultCard;
    Images m_CardL_B, m_CardL_F, m_CardR_B, m_CardR_F;
    Images m_EF_CL_List, m_EF_CR_List;  ///< Orbs.
    Images m_EF_L_List, m_EF_R_List;    ///< Bursts.
    ST_STAMP_INFO m_StampInfo;
    SWIVLON_TYPE m_SwivlonType = SWIVLON_TYPE::NORMAL;
};
