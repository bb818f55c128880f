/*
 * Registers the battle's types with the engine in three groups: the flows, their object binders
 * and the widgets. It holds no state, and the includes are there because the templates name each
 * class.
 */
#include "battle/BattleTypes.h"

#include "battle/flow/FlowBattleEnemyEntry.h"
#include "battle/flow/FlowBattleHenshin.h"
#include "battle/flow/FlowBattleMobile.h"
#include "battle/flow/FlowBattleNormalAttack.h"
#include "battle/flow/FlowBattleResult.h"
#include "battle/flow/FlowBattleRushAttack.h"
#include "battle/flow/FlowBattleSpAttack.h"
#include "battle/flow/FlowBattleStart.h"
#include "battle/flow/FlowResult.h"
#include "battle/widgets/BattleBonus.h"
#include "battle/widgets/BattleDamage.h"
#include "battle/widgets/BattleGauge.h"
#include "battle/widgets/BattleResult.h"
#include "battle/widgets/BattleSpPowerEf.h"
#include "battle/widgets/BattleSpRating.h"
#include "battle/widgets/BattleTimer.h"
#include "battle/widgets/BattleTouchInput.h"

void RegisterBattleTypes() {
    // Each of the nine flows here has its binder in the next call, so a new flow needs an entry in
    // both.
    engine::RegisterTypes<FlowBattleMobile, FlowBattleEnemyEntry, FlowBattleHenshin, FlowBattleStart,
                          FlowBattleNormalAttack, FlowBattleRushAttack, FlowBattleSpAttack, FlowBattleResult,
                          FlowResult>();
    engine::RegisterTypes<
        FlowBattleMobileObjectBinder, FlowBattleEnemyEntryObjectBinder, FlowBattleHenshinObjectBinder,
        FlowBattleStartObjectBinder, FlowBattleNormalAttackObjectBinder, FlowBattleRushAttackObjectBinder,
        FlowBattleSpAttackObjectBinder, FlowBattleResultObjectBinder, FlowResultObjectBinder>();
    // The eight widget headers supply these sixteen types, so several come from a header named
    // after another widget. Adding a class to a header that is already included does not register
    // it; it has to be listed here too.
    engine::RegisterTypes<BattleGauge, BattleTimer, BattleTapTimer, BattleBonus, BattleNormalSpeedBonus,
                          BattleTouchInputButton, BattleTouchInputIcon, BattleDamage, RushBattleDamage,
                          RushHit, BattleSpPowerEf, BattleSpCount, BattleSpAura, BattleSpResult,
                          BattleResultScore, BattleResultRank>();
}
