#pragma once

#include <vector>

#include "content/ASSET_PATH.h"

struct FLOW_INFO {
    ASSET_PATH SceneFile;   ///< The row's key.
    std::string SceneName;  ///< A label.
    bool FromAssetBundle = false;
    bool DispFlowSelector = false;  ///< Listed by the developers' flow selector.
    bool InGame = false;
};

/// The whole scenes. The statics are what FlowController::ChangeFlow takes.
class FLOW {
public:
    static const ASSET_PATH NONE, FLOW_SELECTOR, POWER_ON, SHUTDOWN, TITLE_MOBILE, DOWNLOAD, CARD_BINDER,
        BATTLE_MOBILE;

    FLOW();
    const FLOW_INFO* Find(const ASSET_PATH& key) const;

    std::vector<FLOW_INFO> List;
};

struct ADDITIVE_FLOW_INFO {
    ASSET_PATH SceneFile;   ///< The row's key.
    std::string SceneName;  ///< A label.
    bool FromAssetBundle = false;
};

/// The sub-scenes. The statics are what FlowController::AddAdditiveFlow takes.
class ADDITIVE_FLOW {
public:
    static const ASSET_PATH NONE, SCENE_BATTLE_ENEMY_ENTRY, SCENE_BATTLE_CARD_SCAN, SCENE_BATTLE_HENSHIN,
        SCENE_BATTLE_START, SCENE_BATTLE_NORMAL_ATTACK, SCENE_BATTLE_RUSH_ATTACK, SCENE_BATTLE_SP_ATTACK,
        SCENE_BATTLE_RESULT, SCENE_RESULT;

    ADDITIVE_FLOW();
    const ADDITIVE_FLOW_INFO* Find(const ASSET_PATH& key) const;

    std::vector<ADDITIVE_FLOW_INFO> List;
};
