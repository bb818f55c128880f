#pragma once

#include "battle/widgets/BattleWidget.h"

namespace engine {
class CanvasGroup;
}

/// Shows the battle's clock. It turns red as the time falls below the warning mark.
class BattleTimer : public BattleWidget {
public:
    enum class TIMER_COLOR { BLUE, RED, NUM };

    /// The whole display in one colour.
    struct ST_TIMER_COLOR_INFO {
        static void Reflect(engine::Type<ST_TIMER_COLOR_INFO>& type);

        std::string Name;
        TIMER_COLOR Type = TIMER_COLOR::BLUE;
        engine::Ref<engine::CanvasGroup> SetGroup;
        engine::Ref<engine::CanvasGroup> PlayGroup;  ///< Shown while the clock runs.
        engine::Ref<engine::CanvasGroup> StopGroup;  ///< Shown while it stands.
        DigitImages Images;
        SpriteList Sprites;
    };

    static void Reflect(engine::Type<BattleTimer>& type);

    /// Seconds left.
    void SetTime(float nowTime);
    void SetNumber(int number);
    void PauseTimer() { SetStop(true); }
    void RestartTimer() { SetStop(false); }
    void SetStop(bool isStop);
    /// Draws the eye to the clock, with a voice that suits the time left.
    void PlayTimerView();
    bool IsPlayTimerView() const { return GetNowJob() == m_Job_View; }

private:
    static const JobFunc m_Job_View;

    void InitOriginal() override;
    void InOriginal() override;
    void Job_In() override;
    void Job_View();

    void ShowColor(TIMER_COLOR color);

    std::string m_ViewName = "View";
    std::vector<ST_TIMER_COLOR_INFO> m_ColorInfoList;
    float m_NowTime = 0.0f;
    int16_t m_BeforeVoiceNo = -1;
};

/// Counts down a tap window, and ticks while it shows. It is red at 0.
class BattleTapTimer : public BattleWidget {
public:
    enum class TIMER_COLOR { BLUE, RED, NUM };

    struct ST_TIMER_COLOR_INFO {
        static void Reflect(engine::Type<ST_TIMER_COLOR_INFO>& type);

        std::string Name;
        TIMER_COLOR Type = TIMER_COLOR::BLUE;
        SpriteList Sprites;
        std::shared_ptr<engine::Sprite> DotSprite;
        std::shared_ptr<engine::Sprite> BGSprite;
    };

    static void Reflect(engine::Type<BattleTapTimer>& type);

    /// Seconds left.
    void SetTime(float nowTime) { SetNumber(BattleNumber::Hundredths(nowTime)); }
    void SetNumber(int number);

private:
    void InOriginal() override;
    void OutOriginal() override;

    DigitImages m_Images;
    engine::Ref<engine::Image> m_DotImage;
    engine::Ref<engine::Image> m_BGImage;
    std::vector<ST_TIMER_COLOR_INFO> m_ColorInfoList;
};
