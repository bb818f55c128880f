#pragma once

#include <set>

#include "battle/state/SpRating.h"
#include "battle/widgets/BattleWidget.h"
#include "util/collections/QelSerializeDictionary.h"

namespace engine {
class CanvasGroup;
}

/// The special attack's score, with one set of digits for each colour.
class BattleSpCount : public BattleWidget {
public:
    struct ST_COLOR_INFO {
        static void Reflect(engine::Type<ST_COLOR_INFO>& type);

        std::string Name;
        SP_RATING_COLOR Type = SP_RATING_COLOR::ORANGE;
        engine::Ref<engine::CanvasGroup> SetGroup;
        DigitImages Images;
        SpriteList Sprites;
        engine::Vector3 Default{0.0f};
    };

    static void Reflect(engine::Type<BattleSpCount>& type);

    void SetScore(int score, SP_RATING_COLOR color);
    int NowScore() const { return m_NowScore; }

private:
    void InitOriginal() override;
    void InOriginal() override;
    void Job_In() override;

    LayoutType m_LayoutType = LayoutType::_CENTER;
    int m_FontSize = 98;  ///< The width of one digit.
    std::vector<ST_COLOR_INFO> m_ColorInfoList;
    int m_NowScore = 0;
};

/// A widget with an In and an Out state for each of its looks. It stays as it is for a look without one.
template <class Look>
class BattleWidgetWithLooks : public BattleWidget {
public:
    static void Reflect(engine::Type<BattleWidgetWithLooks>& type) {
        type.template Base<BattleWidget>();
        type.Field("m_InNames", &BattleWidgetWithLooks::m_InNames);
        type.Field("m_OutNames", &BattleWidgetWithLooks::m_OutNames);
    }

protected:
    virtual Look CurrentLook() const = 0;
    std::string InState() const { return m_InNames.GetValue(CurrentLook()); }

private:
    using StateNames = QelEngineBase::QelSerializeDictionary<Look, std::string>;

    // Each state is its own key. Looks may share one.
    void InitOriginal() override {
        std::set<std::string> states;
        for (const StateNames* names : {&m_InNames, &m_OutNames}) {
            for (const auto& entry : names->GetDictionary()) states.insert(entry.second);
        }
        for (const std::string& state : states) AddAnimatorState(state, state);
    }
    void InOriginal() override { Start(InState(), m_Job_In); }
    void OutOriginal() override { Start(m_OutNames.GetValue(CurrentLook()), m_Job_Out); }

    void Start(const std::string& state, const JobFunc& job) {
        if (state.empty()) return;
        Play(state);
        ChangeJob(job);
    }

    StateNames m_InNames;
    StateNames m_OutNames;
};

/// The glow around the charging hero.
class BattleSpAura : public BattleWidgetWithLooks<SP_RATING_COLOR> {
public:
    /// Comes in anew, if the colour is another.
    void SetColor(SP_RATING_COLOR color);

private:
    SP_RATING_COLOR CurrentLook() const override { return m_NowColor; }
    void Job_In() override;

    SP_RATING_COLOR m_NowColor = SP_RATING_COLOR::ORANGE;
};

/// The word that rates the charge.
class BattleSpResult : public BattleWidgetWithLooks<SP_RATING_MOJI> {
public:
    void In(SP_RATING_MOJI moji);
    /// A mistake, which is logged: it needs a word.
    void In();

private:
    SP_RATING_MOJI CurrentLook() const override { return m_Moji; }

    SP_RATING_MOJI m_Moji = SP_RATING_MOJI::NONE;
};
