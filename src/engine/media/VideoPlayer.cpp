/*
 * Plays a film in step with the clock of AudioOutput. OnEnable subscribes Advance, which waits for
 * the FilmReader's first frame, then adds the elapsed time to m_Time on later ticks and takes the
 * frames that are due. The newest of them goes to the Picture, which writes it to the target
 * texture at once or uploads it when a camera paints. A frame without pixels marks the film's end
 * or, with an error text, a failure.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/FilmReader.h"
#include "engine/media/Playback.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Blit.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Frames. Without it, rounding would show some frames twice and skip others when both rates are equal.
constexpr double kFrameTolerance = 0.01;

/// On the frame clock, a frame waits for the decoder, so that a run always plays the same.
bool WaitsForDecoder() {
    return !AudioOutput::Get().IsRealTime();
}

}  // namespace

/// The frame that shows. It reaches its texture only if it is drawn.
class VideoPlayer::Picture : public Painter {
public:
    Picture(const VideoPlayer& player, Vector2Int size) : m_Player(player), m_Size(size) {
        SetPainting(true);
    }

    void Show(std::vector<uint8_t> pixels) {
        m_Pixels = std::move(pixels);
        RenderTexture* target = m_Player.m_TargetTexture.get();
        if (m_Player.m_RenderMode != VideoRenderMode::RenderTexture || !target) return;
        // Equal sizes allow a direct copy. Otherwise the pixels go through m_Texture, and Blit
        // fits them to the target.
        if (target->Size() == m_Size) {
            CopyTo(*target);
        } else {
            Blit(Uploaded(), *target);
        }
    }

    bool PaintsFor(const Camera* camera) const override {
        return m_Player.m_RenderMode == VideoRenderMode::CameraNearPlane && camera &&
               camera == m_Player.m_TargetCamera;
    }

    int PaintOrder() const override { return std::numeric_limits<int>::min(); }

    void Paint(Batch& batch, const Camera*) override {
        const Vector2 target(batch.Size());
        // Fills the target and crops what sticks out. A 1920x1080 film on a 1000x1000 target has
        // scales of 0.52 and 0.93, so `shown` is (0.5625, 1) and `corner` (0.21875, 0): the middle
        // 56% of the width is seen.
        const Vector2 scales = target / Vector2(m_Size);
        const Vector2 shown = scales / std::max(scales.x, scales.y);
        const Vector2 corner = (1.0f - shown) / 2.0f;
        batch.AddRect(&Uploaded(), {0, 0, target.x, target.y}, {255, 255, 255, 255},
                      {corner.x, corner.y, shown.x, shown.y});
    }

private:
    void CopyTo(Texture& texture) const {
        texture.SetOpaquePixels(m_Pixels.data(), m_Size, m_Size.x * 4, RowOrder::TopFirst);
    }

    // Uploads on first use and then clears the pixels, so painting the same frame again costs no
    // second upload.
    const Texture& Uploaded() {
        if (!m_Pixels.empty()) CopyTo(m_Texture);
        m_Pixels.clear();
        return m_Texture;
    }

    const VideoPlayer& m_Player;
    Vector2Int m_Size;
    std::vector<uint8_t> m_Pixels;  ///< Empty once m_Texture has them.
    Texture m_Texture;
};

void VideoPlayer::Reflect(Type<VideoPlayer>& type) {
    type.Field("source", &VideoPlayer::m_Source);
    type.Field("clip", &VideoPlayer::m_Clip);
    type.Field("url", &VideoPlayer::m_Url);
    type.Field("looping", &VideoPlayer::m_Looping);
    type.Field("volume", &VideoPlayer::m_Volume);
    type.Field("renderMode", &VideoPlayer::m_RenderMode);
    type.Field("targetCamera", &VideoPlayer::m_TargetCamera);
    type.Field("targetTexture", &VideoPlayer::m_TargetTexture);
}

VideoPlayer::VideoPlayer() = default;
// Defined here, where the classes behind the unique_ptr members are complete.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    m_ClockListener = AudioOutput::Get().advanced.Add([this](double seconds) { Advance(seconds); });
}

void VideoPlayer::OnDisable() {
    // The listener holds `this`, so it must go before the player does.
    AudioOutput::Get().advanced.Remove(m_ClockListener);
    Stop();
}

void VideoPlayer::SetSource(VideoSource source) {
    if (source != m_Source) Stop();
    m_Source = source;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    // A clip that is not the current source can change without stopping the film that plays from a
    // path.
    if (m_Source == VideoSource::Clip && clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void VideoPlayer::SetUrl(std::string path) {
    if (m_Source == VideoSource::Url && path != m_Url) Stop();
    m_Url = std::move(path);
}

void VideoPlayer::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Sound) m_Sound->gain = m_Volume;
}

void VideoPlayer::SetTargetCamera(Camera* camera) {
    m_TargetCamera = camera;
}

bool VideoPlayer::HasTargetTexture(Vector2Int size, int depthBits) const {
    return m_TargetTexture && m_TargetTexture->Size() == size && m_TargetTexture->DepthBits() == depthBits;
}

int64_t VideoPlayer::FrameCount() const {
    return m_Prepared ? m_Reader->GetFormat().frameCount : 0;
}

void VideoPlayer::Prepare() {
    // An open reader is kept, which lets Play call this each time. After a failure the reader is
    // gone, so another call tries again.
    if (m_Reader) return;
    m_Failed = false;
    if (m_Source == VideoSource::Url) {
        m_Reader = std::make_unique<FilmReader>(MediaInput{.path = m_Url});
    } else if (m_Clip) {
        m_Reader = std::make_unique<FilmReader>(m_Clip->Input());
    } else {
        Fail("there is no clip");
    }
}

// May come before the film is ready: the state is set now, and Advance finishes preparing first.
// After a pause m_Time still holds the place; after the end it is empty, so the film starts over.
void VideoPlayer::Play() {
    Prepare();
    if (m_Failed) return;
    m_State = State::Playing;
    if (m_Sound) m_Sound->paused = false;
}

void VideoPlayer::Pause() {
    if (!m_Reader || m_State == State::Ended) return;
    m_State = State::Paused;
    if (m_Sound) m_Sound->paused = true;
}

void VideoPlayer::Resume() {
    if (m_State == State::Paused) Play();
}

void VideoPlayer::Stop() {
    m_State = State::Stopped;
    m_Prepared = false;
    m_Failed = false;
    m_Time.reset();
    m_FrameIndex = -1;
    m_Reader = nullptr;
    m_Sound = nullptr;
    m_Picture = nullptr;
}

void VideoPlayer::Advance(double seconds) {
    // The tick that finishes preparing shows nothing; playing starts with a later one.
    if (m_Reader && !m_Prepared) {
        FinishPreparing();
    } else if (IsPlaying()) {
        if (!m_Time) StartSound();
        // The first tick sets 0 instead of adding its seconds, so the film begins at frame 0
        // together with its sound.
        m_Time = m_Time ? *m_Time + seconds : 0;
        ShowDueFrames();
    }
}

void VideoPlayer::FinishPreparing() {
    // Peek leaves the frame in the reader, where ShowDueFrames finds it later. Null means that it
    // is not decoded yet, and the next tick asks again.
    const FilmReader::Frame* first = m_Reader->Peek(WaitsForDecoder());
    if (!first) return;
    if (first->pixels.empty()) return Fail(first->error);
    m_Prepared = true;
    prepareCompleted.Invoke(*this);
}

void VideoPlayer::ShowDueFrames() {
    const FilmReader::Format& format = m_Reader->GetFormat();
    std::vector<uint8_t> latest;
    std::optional<FilmReader::Frame> mark;
    while (const FilmReader::Frame* next = m_Reader->Peek(WaitsForDecoder())) {
        // At 25 frames per second and 0.1999 seconds the product is 4.9975; the tolerance makes it
        // 5.0075, so frame 5 shows now. The end mark has to pass the same test before it counts.
        if (static_cast<double>(next->index) > *m_Time * format.frameRate + kFrameTolerance) break;
        if (next->pixels.empty()) {
            mark = m_Reader->Take();
            break;
        }
        m_FrameIndex = next->index;
        // Each due frame replaces the one before, so a late tick skips frames instead of falling
        // behind.
        latest = m_Reader->Take().pixels;
    }
    if (!latest.empty()) {
        if (!m_Picture) m_Picture = std::make_unique<Picture>(*this, Vector2Int(format.width, format.height));
        m_Picture->Show(std::move(latest));
    }
    // Handled last, because Fail closes the reader that `format` came from and drops the picture.
    if (!mark) return;
    mark->error.empty() ? ReachEnd() : Fail(mark->error);
}

void VideoPlayer::ReachEnd() {
    if (m_Looping) {
        // The first frame is shown in the same tick, so a loop leaves no gap. Without looping,
        // m_Time is emptied for a later Play and the last picture stays.
        m_Time = 0;
        StartSound();
        ShowDueFrames();
    } else {
        m_Time.reset();
        m_State = State::Ended;
    }
    loopPointReached.Invoke(*this);
}

void VideoPlayer::StartSound() {
    const auto& sound = m_Reader->GetFormat().sound;
    // Replacing the Playback silences the old one. A new one starts at full gain, so the volume is
    // applied again.
    m_Sound = sound ? std::make_unique<Playback>(sound) : nullptr;
    SetVolume(m_Volume);
}

void VideoPlayer::Fail(std::string_view reason) {
    const std::string& name = m_Source == VideoSource::Url ? m_Url : m_Clip ? m_Clip->Name() : Name();
    // Logged before Stop, since `reason` may point into a frame that the reader owns. m_Failed is
    // set after Stop, which clears it.
    Log::Error("The video {} cannot be played: {}", name, reason);
    Stop();
    m_Failed = true;
}

}  // namespace engine
