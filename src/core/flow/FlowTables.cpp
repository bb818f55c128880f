/*
 * Supplies the scene keys and the rows that describe them, in one table for whole scenes and
 * another for sub-scenes. A table object fills its own List when it is constructed, by copying the
 * static keys, and both Find methods search that List through the shared FindRow. NONE has a key
 * in both classes but a row in neither.
 */
#include "core/flow/FlowTables.h"

#include "ASSET_IDX.h"

using namespace ASSET_IDX;

namespace {

// Walks from the front, so of two rows with the same key the first wins. The result is null
// without a match; otherwise it points into `rows`, and changing that vector can leave it
// dangling.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, const ASSET_PATH& key) {
    for (const Row& row : rows) {
        if (row.SceneFile.IsSameKey(key)) return &row;
    }
    return nullptr;
}

}  // namespace

// Static initialization builds these in the order written. A static FLOW in another source file
// could be constructed before them and copy keys that do not exist yet.
const ASSET_PATH FLOW::NONE("None", true);
const ASSET_PATH FLOW::FLOW_SELECTOR("SceneFlowSelector", true);
const ASSET_PATH FLOW::POWER_ON("ScenePowerOn", true);
const ASSET_PATH FLOW::SHUTDOWN("SceneShutdown", true);
const ASSET_PATH FLOW::TITLE_MOBILE("SceneTitleMobile", true);
const ASSET_PATH FLOW::DOWNLOAD("SceneDownload", true);
const ASSET_PATH FLOW::CARD_BINDER(_SCENES_FLOW_SCENECARDBINDER_ENGINE);
const ASSET_PATH FLOW::BATTLE_MOBILE(_SCENES_FLOW_SCENEBATTLEMOBILE_ENGINE);

FLOW::FLOW() {
    // Rows whose key was built with `true` leave FromAssetBundle false; the two with ASSET_IDX
    // keys set it.
    List = {
        {.SceneFile = FLOW_SELECTOR, .SceneName = "フローセレクター"},
        {.SceneFile = POWER_ON, .SceneName = "POWER_ON"},
        {.SceneFile = SHUTDOWN, .SceneName = "SHUTDOWN", .InGame = true},
        {.SceneFile = TITLE_MOBILE, .SceneName = "開始", .DispFlowSelector = true},
        {.SceneFile = DOWNLOAD, .SceneName = "ダウンロード", .InGame = true},
        {.SceneFile = CARD_BINDER, .SceneName = "カードバインダー", .FromAssetBundle = true, .InGame = true},
        {.SceneFile = BATTLE_MOBILE, .SceneName = "バトル", .FromAssetBundle = true, .InGame = true},
    };
}

const FLOW_INFO* FLOW::Find(const ASSET_PATH& key) const {
    return FindRow(List, key);
}

const ASSET_PATH ADDITIVE_FLOW::NONE("None", true);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_ENEMY_ENTRY(_SCENES_FLOW_SCENEBATTLEENEMYENTRY_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_CARD_SCAN(_SCENES_FLOW_SCENEBATTLECARDSCAN_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_HENSHIN(_SCENES_FLOW_SCENEBATTLEHENSHIN_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_START(_SCENES_FLOW_SCENEBATTLESTART_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_NORMAL_ATTACK(_SCENES_FLOW_SCENEBATTLENORMALATTACK_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_RUSH_ATTACK(_SCENES_FLOW_SCENEBATTLERUSHATTACK_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_SP_ATTACK(_SCENES_FLOW_SCENEBATTLESPATTACK_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_BATTLE_RESULT(_SCENES_FLOW_SCENEBATTLERESULT_ENGINE);
const ASSET_PATH ADDITIVE_FLOW::SCENE_RESULT(_SCENES_FLOW_SCENERESULT_ENGINE);

ADDITIVE_FLOW::ADDITIVE_FLOW() {
    // The values are positional, so reordering the fields of ADDITIVE_FLOW_INFO changes what they
    // mean. The last one is FromAssetBundle.
    List = {
        {SCENE_BATTLE_ENEMY_ENTRY, "敵登場", true},
        {SCENE_BATTLE_CARD_SCAN, "バトルカードスキャン", true},
        {SCENE_BATTLE_HENSHIN, "バトル：トルヴァン変身", true},
        {SCENE_BATTLE_START, "バトル：開始", true},
        {SCENE_BATTLE_NORMAL_ATTACK, "バトル：通常攻撃", true},
        {SCENE_BATTLE_RUSH_ATTACK, "バトル：連続攻撃", true},
        {SCENE_BATTLE_SP_ATTACK, "バトル：必殺技", true},
        {SCENE_BATTLE_RESULT, "バトル：勝敗", true},
        {SCENE_RESULT, "リザルト", true},
    };
}

const ADDITIVE_FLOW_INFO* ADDITIVE_FLOW::Find(const ASSET_PATH& key) const {
    return FindRow(List, key);
}
