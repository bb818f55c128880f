#pragma once

#include "content/ASSET_PATH.h"
#include "core/agent/QelSingletonAgent.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "sound/video/VideoIDTable.h"

namespace QelEngineBase {
class QelVideoInstance;
}

/// The one video player. Load a clip, wait for IsLoadEnd, check IsError, Play, and wait while IsPlaying.
/// In render-texture mode, `w` and `h` are the size of the texture that Play makes.
class QelVideoMgr : public QelEngineBase::QelSingletonAgent<QelVideoMgr> {
public:
    static constexpr int DEFUALT_TEX_DEPTH = 24;
    static constexpr auto DEFUALT_TEX_FORMAT = engine::RenderTexture::Format::ARGB32;
    /// Seconds of scaled time between two checks for the video's end.
    static constexpr float PLAYING_CHECK_INTERVAL = 0.5f;

    static void OnBeforeSceneLoadRuntimeMethod();

    /// An invalid address is logged, and leaves IsLoadEnd and IsError as they were.
    void Load(const ASSET_PATH& path);
    /// Also ends a load that is under way.
    void Release();
    /// False before the first frame and while a load runs.
    bool IsLoadEnd() const { return m_IsLoadEnd; }
    bool IsError() const { return m_IsError; }
    bool IsLoadError() const;
    bool IsPrepared() const { return m_Player->IsPrepared(); }

    /// The loaded clip.
    void Play(int w, int h, bool loop);
    /// A stored file. These two refuse while a video plays.
    void Play(qel::VideoID id, int w, int h, bool loop);
    void Play(std::string_view path, int w, int h, bool loop);
    void PlayCorePath(std::string path, int w, int h, bool loop);
    void PauseOn();
    void PauseOff();
    /// Takes the last frame off the screen. A pause stays set.
    void Stop();
    bool IsPlaying() const { return m_bPlaying || m_bPause; }
    bool IsPause() const { return m_bPause; }

    void SetVideoSource(engine::VideoSource source) { m_Player->SetSource(source); }
    void SetRenderMode(engine::VideoRenderMode renderMode) { m_Player->SetRenderMode(renderMode); }
    void SetRenderCamera(engine::Camera* camera) { m_Player->SetTargetCamera(camera); }
    std::shared_ptr<engine::RenderTexture> GetTexture() const;
    /// Keeps a texture that is already like that.
    void CreateRenderTexture(int w, int h, int depth, engine::RenderTexture::Format format);
    void DeleteRenderTexture();

    void OnLoopEnd(engine::VideoPlayer&) {}

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine LoadRoutine(ASSET_PATH path);
    engine::Routine PlayRoutine();
    void ReleaseClip();
    bool RefusesWhilePlaying() const;
    void StartPlaying(int w, int h, bool loop);
    bool IsOver() const;

    engine::Ref<engine::VideoPlayer> m_Player;
    bool m_bPause = false;
    bool m_bPlaying = false;
    std::shared_ptr<QelEngineBase::QelVideoInstance> m_VideoInst;
    bool m_IsLoadEnd = false;
    bool m_IsError = false;
    engine::Routine m_LoadRoutine;
    engine::Routine m_PlayRoutine;
    engine::ListenerId m_LoopListener = 0;
};
