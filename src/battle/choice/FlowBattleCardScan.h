#pragma once

#include "battle/choice/HeroLists.h"
#include "battle/choice/ScanHistory.h"
#include "battle/flow/BattleFlowBase.h"

class CmnBattleScanSelButtonScript;
class CmnTolvanSelScript;
class TolvanHistoryScript;

class FlowBattleCardScanObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        UI_CAMERA,
        UI_CANVAS,
        RANDOM,
        LEGEND,
        NEW,
        HISTORY,
        LEGEND_TOLVAN_SEL,
        NEW_TOLVAN_SEL,
        TOLVAN_HISTORY,
        NUM
    };

    FlowBattleCardScanObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleCardScanJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    SCAN_SELECT_IN,
    SCAN_SELECT_IN_WAIT,
    SCAN_SELECT_WAIT,
    END,
    END_WAIT
};

/// The hero choice. It ends behind a fade, with a hero in the battle state or with the battle given up.
class FlowBattleCardScan : public BattleFlowBase<FlowBattleCardScanJob> {
public:
    enum class BATTLE_SCAN_SEL { RANDOM, LEGEND, NEW, HISTORY };

    static void Reflect(engine::Type<FlowBattleCardScan>& type);

    // Only the first of these counts, and none before the choices have come in.

    /// Draws a rental hero, which the history does not record.
    void OnClick_RandomTolvan();
    void OnClick_TolvanSelect(CHAR_NO charNo, bool isHensin);
    void ChangeFlow_BinderBack();

private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowDestroy() override;

    void SetUpDBTolvanInfoList();
    void SetUpDBScanHistoryList();
    void SortAndSaveScanHistory();
    std::array<CmnBattleScanSelButtonScript*, 4> ChoiceButtons() const;
    bool IsChoosing() const { return CurrentJobno() == JOBNO::SCAN_SELECT_WAIT; }
    void LeaveWith(CHAR_NO charNo, bool isHensin);

    engine::Ref<CmnBattleScanSelButtonScript> m_ScanSelRandom;
    engine::Ref<CmnBattleScanSelButtonScript> m_ScanSelLegend;
    engine::Ref<CmnBattleScanSelButtonScript> m_ScanSelNew;
    engine::Ref<CmnBattleScanSelButtonScript> m_ScanSelHistory;
    engine::Ref<CmnTolvanSelScript> m_LegendTolvanSel;
    engine::Ref<CmnTolvanSelScript> m_NewTolvanSel;
    engine::Ref<TolvanHistoryScript> m_TolvanHistory;
    /// Shared with the history's widget, which marks the favourites in it.
    std::shared_ptr<ScanHistory::List> m_stScanHistoryList = std::make_shared<ScanHistory::List>();
};
