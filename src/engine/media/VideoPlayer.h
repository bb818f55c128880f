#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class FilmReader;
class Playback;
class RenderTexture;
class VideoClip;

enum class VideoSource { Clip, Url };

enum class VideoRenderMode {
    CameraNearPlane,  ///< Covers the camera's picture, below its canvases and its overlay cameras.
    RenderTexture,
};

/// Plays a film with its sound, which bypasses the mixer. It follows the clock of AudioOutput, and shows
/// nothing before its first frame and after Stop. Changing what it plays, or disabling it, stops it.
class VideoPlayer : public Component {
public:
    static void Reflect(Type<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource Source() const { return m_Source; }
    void SetSource(VideoSource source);
    const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<VideoClip> clip);
    /// A plain file path.
    void SetUrl(std::string path);
    bool IsLooping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    /// 0 to 1; it holds for all films.
    void SetVolume(float volume);

    VideoRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(VideoRenderMode mode) { m_RenderMode = mode; }
    void SetTargetCamera(Camera* camera);
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }
    bool HasTargetTexture(Vector2Int size, int depthBits) const;

    /// Starts opening the film in the background, unless that has been done.
    void Prepare();
    bool IsPrepared() const { return m_Prepared; }
    /// The film could not be opened, or broke off. That is logged, and the player has stopped.
    bool HasFailed() const { return m_Failed; }

    /// Prepares if need be. It continues after a pause, and starts again after the end.
    void Play();
    void Pause();
    /// Continues after Pause only.
    void Resume();
    /// Also closes the film, so that it is no longer prepared.
    void Stop();
    bool IsPlaying() const { return m_State == State::Playing; }
    /// Also at the end of a film that does not loop, whose last frame stays.
    bool IsPaused() const { return m_State == State::Paused || m_State == State::Ended; }
    /// Of the frame that shows, or -1.
    int64_t FrameIndex() const { return m_FrameIndex; }
    /// 0 unless prepared.
    int64_t FrameCount() const;

    Event<VideoPlayer&> prepareCompleted;
    /// At the film's end, whether or not it loops.
    Event<VideoPlayer&> loopPointReached;

private:
    enum class State { Stopped, Playing, Paused, Ended };
    class Picture;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(double seconds);
    void FinishPreparing();
    void ShowDueFrames();
    void ReachEnd();
    void StartSound();
    void Fail(std::string_view reason);

    VideoSource m_Source = VideoSource::Clip;
    std::shared_ptr<VideoClip> m_Clip;
    std::string m_Url;
    bool m_Looping = false;
    float m_Volume = 1;
    VideoRenderMode m_RenderMode = VideoRenderMode::CameraNearPlane;
    Ref<Camera> m_TargetCamera;
    std::shared_ptr<RenderTexture> m_TargetTexture;

    State m_State = State::Stopped;
    bool m_Prepared = false;
    bool m_Failed = false;
    std::optional<double> m_Time;  ///< Seconds into the film; none until it has begun.
    int64_t m_FrameIndex = -1;
    ListenerId m_ClockListener = 0;
    std::unique_ptr<FilmReader> m_Reader;
    std::unique_ptr<Playback> m_Sound;
    std::unique_ptr<Picture> m_Picture;
};

}  // namespace engine
