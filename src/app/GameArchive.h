#pragma once

#include "app/GameMgr.h"
#include "app/MobileSettingMgr.h"
#include "app/master/MasterDataMgr.h"
#include "core/agent/QelSingletonAgent.h"
#include "presentation/light/DefaultLightMgr.h"

class BattleMgr;
class Common2DMgr;
class LocalizationManager;

namespace engine {
class Font;
class RenderTexture;
class Volume;
}  // namespace engine

namespace QelEngineBase {
class QelAssetInstance;
}

/// The application's root. It owns the managers that all scenes share, and loads what they have in common.
class GameArchive : public QelEngineBase::QelSingletonAgent<GameArchive> {
public:
    static void Reflect(engine::Type<GameArchive>& type);
    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("System/Templates/GameArchive");
    }

    GameArchive();
    ~GameArchive() override;

    const std::shared_ptr<engine::Font>& UseFont() const { return m_UseFont; }
    ::MasterDataMgr& MasterDataMgr() { return m_MasterDataMgr; }
    ::GameMgr& GameMgr() { return m_GameMgr; }
    ::BattleMgr& BattleMgr() { return *m_BattleMgr; }
    ::DefaultLightMgr& DefaultLightMgr() { return m_DefaultLightMgr; }
    /// Null until the common resources are loaded.
    engine::Ref<::Common2DMgr> Common2DMgr() const { return m_Common2DMgr; }
    engine::Ref<LocalizationManager> LocalizationMgr() const { return m_LocalizationManager; }
    engine::Ref<::MobileSettingMgr> MobileSettingMgr() const { return m_MobileSettingMgr; }

    /// While it is set, each camera that draws leaves its picture in RenderTexList, under the Id of its Ref.
    bool IsSaveCameraTexture() const { return m_IsSaveCameraTexture; }
    void SetIsSaveCameraTexture(bool save) { m_IsSaveCameraTexture = save; }
    std::map<uint64_t, std::shared_ptr<engine::RenderTexture>>& RenderTexList() { return m_RenderTexList; }

    /// Readies the managers, and makes the sound manager if there is none.
    void Init();
    /// Init, and then the common resources over some frames.
    void LoadSystemAll();
    bool IsLoadEnd() const { return m_IsLoadEnd; }
    /// The fonts, once the content is up to date.
    void LoadAddSystemAll();
    bool IsLoadAddEnd() const { return m_IsLoadAddEnd; }
    void Reset();

    /// Puts one of the root's global volumes in place of the stage's, or else the stage's back.
    void SetActiveVolume(std::string_view volumeName, bool isActive);
    /// For developers: back to the flow selector, from anywhere.
    void ChangeFlowSelector();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Routine LoadSystem();
    engine::Routine LoadOverlays();
    engine::Routine LoadFonts();
    engine::Routine ReturnToFlowSelector();
    void CollectGlobalVolumes();

    std::shared_ptr<engine::Font> m_UseFont;
    std::shared_ptr<engine::Font> m_UseLocalFontAsset;
    std::shared_ptr<QelEngineBase::QelAssetInstance> m_FontAssetManager;  ///< Keeps the fonts loaded.

    ::MasterDataMgr m_MasterDataMgr;
    ::GameMgr m_GameMgr;
    std::unique_ptr<::BattleMgr> m_BattleMgr;
    ::DefaultLightMgr m_DefaultLightMgr;
    engine::Ref<::Common2DMgr> m_Common2DMgr;
    engine::Ref<LocalizationManager> m_LocalizationManager;
    engine::Ref<::MobileSettingMgr> m_MobileSettingMgr;

    std::map<uint64_t, std::shared_ptr<engine::RenderTexture>> m_RenderTexList;
    bool m_IsSaveCameraTexture = false;

    bool m_IsLoadEnd = false;
    std::string m_LoadStep;
    bool m_IsLoadAddEnd = true;
    std::vector<std::pair<std::string, engine::Ref<engine::Volume>>> m_GlobalVolumeList;
};
