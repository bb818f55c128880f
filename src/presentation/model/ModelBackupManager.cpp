/*
 * Counts the users of each model root and remembers which gradient maps below it were enabled. The
 * flags are taken at the first Register and written back by the UnRegister that brings the count
 * to zero.
 */
#include "presentation/model/ModelBackupManager.h"

#include "presentation/model/GradientMap.h"

std::shared_ptr<ModelBackupManager::BackupData> ModelBackupManager::Register(
    const engine::Ref<engine::SceneNode>& Obj) {
    if (!m_Backup.contains(Obj.Id())) {
        auto data = std::make_shared<BackupData>();
        for (const auto& map : Obj->GetComponentsInChildren<GradientMap>(engine::Inactive::Include)) {
            data->GradientMapBackup.emplace_back(map, map->Enabled());
        }
        m_Backup.emplace(Obj.Id(), std::move(data));
    }
    const auto& data = m_Backup.at(Obj.Id());
    ++data->RefCount;
    return data;
}

bool ModelBackupManager::UnRegister(const engine::Ref<engine::SceneNode>& Obj) {
    const auto found = m_Backup.find(Obj.Id());
    if (found == m_Backup.end()) {
        engine::Log::Error("ModelBackupManager : バックアップリストにオブジェクトが見つかりませんでした。{0}",
                           Obj ? Obj->Name() : std::string());
        return false;
    }
    // After two Register calls, the first UnRegister lowers the count from 2 to 1 and restores
    // nothing; the second reaches 0.
    if (--found->second->RefCount != 0) return false;

    for (const auto& [map, enabled] : found->second->GradientMapBackup) {
        // A map may have been destroyed since it was recorded.
        if (map) map->SetEnabled(enabled);
    }
    m_Backup.erase(found);
    return true;
}
