/*
 * Registers the flow, binder and widget scripts of the battle's choice screens in a single call.
 */
#include "battle/choice/BattleChoiceTypes.h"

#include "battle/choice/CmnBattleScanSelButtonScript.h"
#include "battle/choice/CmnTolvanDialogScript.h"
#include "battle/choice/CmnTolvanHistoryScript.h"
#include "battle/choice/CmnTolvanSelScript.h"
#include "battle/choice/FlowBattleCardScan.h"
#include "battle/choice/LegendTolvanScanSetScript.h"
#include "battle/choice/NewTolvanScanSetScript.h"
#include "battle/choice/TolvanHistoryScript.h"

void RegisterBattleChoiceTypes() {
    // The binder has no header of its own in the list above; it comes with its flow. A new script
    // needs both its include and an entry here.
    engine::RegisterTypes<FlowBattleCardScan, FlowBattleCardScanObjectBinder, CmnBattleScanSelButtonScript,
                          CmnTolvanSelScript, CmnTolvanDialogScript, TolvanHistoryScript,
                          CmnTolvanHistoryScript, LegendTolvanScanSetScript, NewTolvanScanSetScript>();
}
