#pragma once

#include <array>

#include "core/TState.h"
#include "engine/scene/Component.h"
#include "staging/ActorType.h"

namespace engine {
class Director;
class Template;
class TimelineAsset;
}  // namespace engine
namespace QelEngineBase {
class QelTemplateInstance;
}

class TimelineCamera;
class TimelineEffect;
class TimelineFade;
class TimelineLight;
class TimelineObject;
class TimelinePlayable;
class TimelinePostEffect;
class TimelineSound;
class TimelineUI;

/// The sequencer. It preloads sequences, plays the queued ones as one chain by stepping its directors by
/// hand, and owns the services that clips act through. See docs/staging.md.
class TimelineMain final : public engine::Component {
public:
    static constexpr int CAMERA_NUM = 2;

    enum class State { Standby, Load, Play };
    enum SubStep { PLAY_LoadPlayData, PLAY_Set, PLAY_Play, PLAY_PlayConnect, PLAY_NextCheck, PLAY_NextSet };
    enum class LoadPlayDataState { None, Load };
    enum class ChannelDirectorType { None, Timeline_3D, Timeline_2D, Timeline_Sound, Timeline_Connect };

    TimelineMain();
    ~TimelineMain() override;

    // Loading

    /// IsLoaded turns true at the next update; the services and cameras are ready by then.
    void Load();
    bool IsLoaded() const { return m_Loaded; }
    /// Only notes the path: a whole asset path if `isAsync`, or else one in the resource folder.
    void SetLoadPlayData_File(const std::string& dataPath, bool isAsync);
    /// Starts loading what was noted. A sequence that cannot be loaded counts as loaded, and is skipped
    /// later.
    void LoadPlayData();
    bool IsPlayDataLoaded() const { return m_PlayDataLoaded; }
    /// A sequence that is playing plays on.
    void Unload(const std::string& dataPath);

    // Playing

    /// Queues a sequence. With `lastFrameStop` it holds its last frame until it is stopped by force.
    void SetPlayData_File(const std::string& path, bool lastFrameStop);
    /// Sequences are queued by path only, so this does nothing.
    void SetPlayData_File(engine::SceneNode* /*object*/, bool /*lastFrameStop*/) {}
    /// Starts the queue at the next update, or lets a running chain go on into it. Loads what is missing.
    void Play();
    /// Cuts the current sequence at the next update. Between chains it cuts the next chain's first.
    void ForcedStopPlayingProd() { m_PlayingProdForcedStop = true; }
    void StopCurrentChannelDirector();
    /// For the 3D, 2D and sound channels; not for the connect channel, the cameras or the effects.
    void SetTimeScale(float scale) { m_PlayTimeScale = scale; }
    float TimeScale() const { return m_PlayTimeScale; }

    // These ask the 3D, 2D and sound channels, so they tell of the previous sequence until the next is set.

    bool IsPlaying() const;
    /// True also while there is no sequence.
    bool IsLastFrame() const;
    double GetDuration() const;
    double GetCurrentTime() const;
    /// -1 while there is no sequence.
    float GetPlayingTime() const;
    /// No chain is running.
    bool IsEnd() const { return !m_Playing; }

    // Actors and the stage

    /// The object is only lent, and stays in its slot until it is replaced.
    void SetActor(ActorType actorType, engine::SceneNode* object);
    engine::Ref<engine::SceneNode> GetActor(ActorType actorType) const;
    /// Where "Ensyutu_point" stands, or the origin.
    engine::Vector3 GetStageBasePos() const;
    void SetStageName(std::string name) { m_StageName = std::move(name); }
    const std::string& GetStageName() const { return m_StageName; }
    void SetPlayerSide(int side) { m_PlayerSide = side; }
    int GetPlayerSide() const { return m_PlayerSide; }

    // Services

    /// Both are null before the first update; the second also for an index that is neither 0 nor 1.
    TimelineCamera* Camera() const { return GetCamera(0); }
    TimelineCamera* GetCamera(int index) const;
    /// Until the end of the chain.
    void EnableCamera(int index, bool isEnable);

    TimelineObject& Object() const { return *m_TimelineObject; }
    TimelineEffect& Effect() const { return *m_TimelineEffect; }
    TimelineUI& UI() const { return *m_TimelineUI; }
    TimelineSound& Sound() const { return *m_TimelineSound; }
    TimelineFade& Fade() const { return *m_TimelineFade; }
    TimelineLight& Light() const { return *m_TimelineLight; }
    TimelinePostEffect& PostEffect() const { return *m_TimelinePostEffect; }

private:
    struct ChannelDirectorData {
        engine::Ref<engine::Director> channelDirector;
        bool endFlag = false;

        /// A sixtieth of a second before the end.
        double lastFlame() const;
        bool HasAsset() const;
        bool IsPlaying() const;
        /// Evaluates the start of the asset, which may be null.
        void Start(const std::shared_ptr<engine::TimelineAsset>& asset);
    };

    struct PlaySettingData {
        std::string dataPath;
        std::shared_ptr<QelEngineBase::QelTemplateInstance> assetLoader;  ///< Null for a synchronous load.
        std::shared_ptr<engine::Template> loadObject;                     ///< Null for an asynchronous one.
        bool IsAsync = false;
        bool started = false;

        bool IsLoadEnd() const;
    };

    struct PlayData {
        std::string dataPath;
        bool lastFrameStop = false;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// After the flows, so that what they ask for happens in the same frame.
    int UpdateOrder() const override { return 100; }

    void StepLoad();
    void StepLoadPlayData();
    bool _SetLoadPlayData();
    bool AreAsyncLoadsEnded() const;
    /// At once, whether or not they have ended.
    void MoveAllToLoaded();
    const PlaySettingData* FindLoaded(const std::string& dataPath) const;
    const TimelinePlayable* FindPlayable(const std::string& dataPath) const;

    void StepPlay();
    void StepChannels();
    void StepConnectChannel();
    void CheckNext();
    void SetNext();
    void GoOnWith(SubStep step);
    void UpdateServices(float delta);

    ChannelDirectorData& Channel(ChannelDirectorType type);
    std::span<const ChannelDirectorData> MainChannels() const { return std::span(m_Channels).first(3); }
    void _UpdateChannelDirector(ChannelDirectorType type, float delta);
    void _Play(int index);
    bool _ConnectPlay(int index);
    void _ClearPlayData();
    void _SetBeforePlay();
    void _SetAfterPlay();
    void _SetStageBasePos();
    void SetProdLight();

    qel::TState<State> m_State;
    qel::TState<LoadPlayDataState> m_LoadPlayDataState;
    engine::Ref<engine::SceneNode> m_TimelinePfbObj;
    std::array<ChannelDirectorData, 4> m_Channels;  ///< 3D, 2D, sound and connect.
    ChannelDirectorType m_CurrentChannelDirectorType = ChannelDirectorType::None;
    bool m_PlaySettingLastFrameStop = false;

    std::unique_ptr<TimelineObject> m_TimelineObject;
    std::unique_ptr<TimelineEffect> m_TimelineEffect;
    std::array<std::unique_ptr<TimelineCamera>, CAMERA_NUM> m_TimelineCameras;
    std::array<bool, CAMERA_NUM> m_EnableCameras{true, false};
    std::unique_ptr<TimelineUI> m_TimelineUI;
    std::unique_ptr<TimelineSound> m_TimelineSound;
    std::unique_ptr<TimelineFade> m_TimelineFade;
    std::unique_ptr<TimelineLight> m_TimelineLight;
    std::unique_ptr<TimelinePostEffect> m_TimelinePostEffect;

    std::vector<PlaySettingData> m_PlaySettingDataList;      ///< Loaded.
    std::vector<PlaySettingData> m_PlaySettingDataLoadList;  ///< Noted or loading.
    std::vector<PlayData> m_PlayDataList;                    ///< The chain; it is emptied only at its end.
    int m_PlayDataListIdx = 0;
    bool m_Playing = false;
    bool m_PlayingProdForcedStop = false;
    float m_PlayTimeScale = 1.0f;
    engine::Ref<engine::SceneNode> m_StageBasePosObj;
    bool m_Loaded = true;
    bool m_PlayDataLoaded = true;
    bool m_PlaySettingFlag = false;  ///< The chain's set-up is done.
    std::string m_StageName;
    int m_PlayerSide = 2;
    std::array<engine::Ref<engine::SceneNode>, static_cast<size_t>(ActorType::Num)> m_ActorModels;
    bool m_DebugCancel = false;
};
