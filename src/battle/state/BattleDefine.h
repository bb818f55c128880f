#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

/// How quickly a normal attack was tapped, from slowest to fastest.
enum class NORMAL_SPEED_BONUS { _0, _1, _2, NUM };
enum class RUSH_RESULT { GOOD, GREAT, EXCELLENT, NUM };
enum class BATTLE_RANK { NONE = -1, C, B, A, S, NUM };

/// Every number that decides a battle. Times are seconds.
class BattleDefine {
public:
    struct TimeLimitVoice {
        float time;  ///< The most that may be left on the clock.
        std::span<const int16_t> voices;
    };

    static constexpr float BATTLE_TIME = 60.0f;
    /// Below this the clock is shown as a warning.
    static constexpr float BATTLE_LIMIT_TIME = 20.0f;
    /// Spoken as an attack begins. Longest time first.
    static const std::array<TimeLimitVoice, 3> TIME_LIMIT_VOICE;

    static constexpr int NORMAL_ATTACK_BUTTON_NUM = 6;
    static constexpr float NORMAL_ATTACK_TAP_WAIT_TIME = 3.0f;
    static constexpr float NORMAL_ATTACK_SLOW_START_TIME = 1.4f;
    /// By difficulty.
    static constexpr std::array<int, 3> NORMAL_ATTACK_DIFFICULT_TAP_NUM{1, 1, 2};
    static constexpr float NORMAL_ATTACK_RATE = 0.4f;
    static constexpr std::pair<float, float> NORMAL_ATTACK_RANDOM_RATE{0.9f, 1.1f};
    /// For a failed input and a successful one.
    static constexpr std::pair<float, float> NORMAL_ATTACK_MINIGAME_RATE{0.7f, 1.0f};
    static constexpr float NORMAL_ATTACK_CRITICAL_PROBABILITY = 0.1f;
    static constexpr float NORMAL_ATTACK_CRITICAL_RATE = 1.5f;
    static constexpr float NORMAL_ATTACK_DAMAGE_RATE = 0.75f;

    /// By speed bonus.
    static constexpr std::array<float, 3> RUSH_ATTACK_BONUS_TIME{2.0f, 3.0f, 4.0f};
    static constexpr int RUSH_ATTACK_MAX_NUM = 4;
    static constexpr float RUSH_ATTACK_INPUT_RESTART_TIME = 1.0f;
    static constexpr float RUSH_ATTACK_SLOW_START_TIME = 1.4f;
    /// The least total damage of each RUSH_RESULT.
    static constexpr std::array<int, 3> RUSH_RESULT_DAMAGE{0, 500, 1000};
    static constexpr float RUSH_ATTACK_RATE = 0.3f;
    /// For the four tapped hits and the finisher.
    static constexpr std::array<float, 5> RUSH_ATTACK_HIT_RATE{1.0f, 1.02f, 1.03f, 1.05f, 1.05f};
    static constexpr std::pair<float, float> RUSH_ATTACK_RANDOM_RATE{0.9f, 1.1f};
    static constexpr float RUSH_ATTACK_CRITICAL_PROBABILITY = 0.1f;
    static constexpr float RUSH_ATTACK_CRITICAL_RATE = 1.2f;
    static constexpr float RUSH_ATTACK_DAMAGE_RATE = 0.75f;

    static constexpr int ATTACK_DEFAULT = 1000;
    /// The least number of cards in the binder, and the damage factor that it earns.
    static constexpr std::array<std::pair<int, float>, 6> CARD_COLLECTION_BONUS{
        {{0, 1.0f}, {1, 1.05f}, {5, 1.1f}, {15, 1.15f}, {25, 1.2f}, {50, 1.25f}}};
    /// For an untransformed hero and a transformed one.
    static constexpr std::pair<float, float> CARD_SCAN_BONUS{1.0f, 1.1f};
    static constexpr float SP_ATTACK_DAMAGE_RATE = 10.01f;
    static constexpr int SP_ATTACK_MINIMUM = 500;
    /// What four digits can show.
    static constexpr int kSpAttackMaximum = 9999;

    /// Stands for the difficulty on the result screen after a lost battle.
    static constexpr int kLostDifficult = 3;
    /// A difficulty and its points.
    static constexpr std::array<std::pair<int, int>, 4> RESULT_DIFFICULT_SCORE{
        {{0, 1000}, {1, 3000}, {2, 5000}, {kLostDifficult, 0}}};
    /// Points for each second left.
    static constexpr int RESULT_TIME_SCORE = 100;
    /// A rank and its least score.
    static constexpr std::array<std::pair<BATTLE_RANK, int>, 4> TOTAL_SCORE{
        {{BATTLE_RANK::C, 0}, {BATTLE_RANK::B, 6000}, {BATTLE_RANK::A, 9000}, {BATTLE_RANK::S, 12000}}};

    static constexpr int SYNCHRO_WEAPON_TYPE_Num = 12;

    static constexpr float GetRushAttackBonusTime(NORMAL_SPEED_BONUS bonus) {
        return Nearest(RUSH_ATTACK_BONUS_TIME, static_cast<int>(bonus));
    }
    static constexpr float GetCardScanBonus(bool isScaned) {
        return isScaned ? CARD_SCAN_BONUS.second : CARD_SCAN_BONUS.first;
    }
    static constexpr float GetNormalAttackMinigameRate(bool isSuccess) {
        return isSuccess ? NORMAL_ATTACK_MINIGAME_RATE.second : NORMAL_ATTACK_MINIGAME_RATE.first;
    }
    /// Hits count from 1.
    static constexpr float GetRushAttackHitRate(int count) {
        return Nearest(RUSH_ATTACK_HIT_RATE, count - 1);
    }
    static constexpr RUSH_RESULT GetRushResult(int damage) {
        for (const RUSH_RESULT result : {RUSH_RESULT::EXCELLENT, RUSH_RESULT::GREAT}) {
            if (damage >= RUSH_RESULT_DAMAGE[static_cast<int>(result)]) return result;
        }
        return RUSH_RESULT::GOOD;
    }

private:
    static constexpr float Nearest(std::span<const float> table, int index) {
        return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
    }
};
