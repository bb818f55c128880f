#pragma once

#include "battle/state/BattleDefine.h"
#include "battle/widgets/BattleWidget.h"

/// A line of the result screen. It may show a time or a difficulty until CountEnd turns that into its points.
class BattleResultScore : public BattleNumberWidget {
public:
    static void Reflect(engine::Type<BattleResultScore>& type);

    BattleResultScore() : BattleNumberWidget(LayoutType::_RIGHT) {}

    void SetScore(int score) { SetNumber(score); }
    /// In seconds.
    void SetTime(float nowTime) { SetTimer(BattleNumber::Hundredths(nowTime)); }
    void SetTimer(int value) { BattleNumber::Draw(value, Timer_Images, Timer_Sprites); }
    /// One that has no sprite is ignored.
    void SetDifficult(int difficult);
    void CountEnd();
    bool IsCountEndEnd() const { return GetNowJob() != m_Job_CountEnd; }

private:
    static const JobFunc m_Job_CountEnd;

    void InitOriginal() override;
    void InOriginal() override;
    void Job_CountEnd();

    std::string m_CountEndName = "CountEnd";
    DigitImages Timer_Images;
    SpriteList Timer_Sprites;
    Refs<engine::Image> Difficult_Images;
    SpriteList Difficult_Sprites;
};

/// The battle's rank, which comes in with a sound and a voice of its own.
class BattleResultRank : public BattleWidget {
public:
    struct ST_BATTLE_RANK_INFO {
        static void Reflect(engine::Type<ST_BATTLE_RANK_INFO>& type);

        std::string Name;
        BATTLE_RANK Type = BATTLE_RANK::NONE;
        std::shared_ptr<engine::Sprite> Sprite;
    };

    static void Reflect(engine::Type<BattleResultRank>& type);

    /// A rank that is not listed shows as the first that is.
    void SetRank(BATTLE_RANK rank);

private:
    void InitOriginal() override;
    void InOriginal() override;
    void Job_In() override;

    std::string_view InKey() const { return m_Rank == BATTLE_RANK::S ? "IN_S" : "IN"; }

    std::string m_InSName = "In_S";
    std::vector<ST_BATTLE_RANK_INFO> m_RankInfoList;
    Refs<engine::Image> m_RankImages;
    BATTLE_RANK m_Rank = BATTLE_RANK::NONE;
};
