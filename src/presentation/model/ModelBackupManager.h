#pragma once

#include <map>

#include "core/agent/QelSingleton.h"
#include "engine/scene/SceneNode.h"

class GradientMap;

/// Lets several users switch the gradient maps of one model; the last to finish restores them.
class ModelBackupManager : public QelEngineBase::QelSingleton<ModelBackupManager> {
public:
    struct BackupData {
        /// Each map with its enabled flag at the first registration.
        std::vector<std::pair<engine::Ref<GradientMap>, bool>> GradientMapBackup;
        int RefCount = 0;
    };

    std::shared_ptr<BackupData> Register(const engine::Ref<engine::SceneNode>& Obj);
    /// True when this was the last registration, and the maps were restored.
    bool UnRegister(const engine::Ref<engine::SceneNode>& Obj);

private:
    std::map<uint64_t, std::shared_ptr<BackupData>> m_Backup;  ///< By the root's id.
};
