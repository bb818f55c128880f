#include "engine/media/Playback.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/media/AudioOutput.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr size_t kChunkSamples = kAudioRate / 4;
/// Two seconds ahead, which outlasts the longest frames. The queue fills over several frames.
constexpr int kQueuedChunks = 8;
constexpr int kChunksPerFrame = 4;
/// Seconds that a device may lag behind the clock before the end of a sound is cut off.
constexpr double kLongestLag = 0.25;

}  // namespace

/// An OpenAL source and the queue of samples that it plays.
class Playback::Channel {
public:
    explicit Channel(const AudioClip& clip) : m_Clip(clip), m_Loaded(clip.LoadedSamples()) {
        alGenSources(1, &m_Source);
        alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~Channel() {
        alSourceStop(m_Source);
        DropPlayed();
        alDeleteSources(1, &m_Source);
    }

    void Feed(const Playback& settings) {
        // A pitch of 0 is not OpenAL's to play.
        if (settings.paused || settings.pitch <= 0) return alSourcePause(m_Source);
        alSourcef(m_Source, AL_GAIN, settings.gain);
        alSourcef(m_Source, AL_PITCH, settings.pitch);

        // The state is read first: a source that ran dry after the drop would start its old chunks again.
        const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayed();
        for (int i = 0; i < kChunksPerFrame && Query(AL_BUFFERS_QUEUED) < kQueuedChunks; ++i) {
            if (!QueueChunk(settings.loop)) break;
        }
        if (!playing && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_Source);
    }

    bool IsSounding() const { return Query(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    int Query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(m_Source, what, &value);
        return value;
    }

    void DropPlayed() {
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    bool QueueChunk(bool loop) {
        AudioClip::Samples chunk;
        while (chunk.size() < kChunkSamples) {
            if (Read(chunk)) continue;
            if (!loop || m_Read == 0) break;
            m_Read = 0;
            m_Decoder.reset();
        }
        if (chunk.empty()) return false;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, chunk.data(),
                     static_cast<ALsizei>(chunk.size() * sizeof(StereoSample)), kAudioRate);
        alSourceQueueBuffers(m_Source, 1, &buffer);
        return true;
    }

    /// Appends some samples; false at the clip's end.
    bool Read(AudioClip::Samples& chunk) {
        const size_t before = chunk.size();
        bool more = false;
        if (m_Loaded) {
            const size_t count = std::min(kChunkSamples, m_Loaded->size() - m_Read);
            chunk.insert(chunk.end(), m_Loaded->data() + m_Read, m_Loaded->data() + m_Read + count);
            more = count > 0;
        } else {
            if (!m_Decoder) m_Decoder.emplace(m_Clip.Input());
            more = m_Decoder->Read(chunk);
        }
        m_Read += chunk.size() - before;
        return more;
    }

    const AudioClip& m_Clip;
    std::shared_ptr<const AudioClip::Samples> m_Loaded;
    std::optional<AudioDecoder> m_Decoder;
    size_t m_Read = 0;  ///< Samples read in this lap.
    ALuint m_Source = 0;
};

Playback::Playback(std::shared_ptr<const AudioClip> clip) : m_Clip(std::move(clip)) {
    AudioOutput::Get().m_Playbacks.Add(this);
}

Playback::~Playback() {
    End();
}

void Playback::End() {
    m_Ended = true;
    m_Channel = nullptr;
    if (auto* output = Engine::FindService<AudioOutput>()) output->m_Playbacks.Remove(this);
}

void Playback::Feed() {
    if (!m_Started && AudioOutput::Get().IsAudible()) m_Channel = std::make_unique<Channel>(*m_Clip);
    m_Started = true;
    try {
        if (m_Channel) m_Channel->Feed(*this);
    } catch (const std::exception& error) {
        Log::Error("The sound {} is damaged: {}", m_Clip->Name(), error.what());
        End();
    }
}

void Playback::Advance(double seconds) {
    if (!m_Started || paused) return;
    m_Position += seconds * pitch;
    const double over = m_Position - m_Clip->Length();
    if (over < 0) return;
    if (loop) {
        m_Position = std::fmod(m_Position, m_Clip->Length());
    } else if (!m_Channel || !m_Channel->IsSounding() || over > kLongestLag) {
        End();
    }
}

}  // namespace engine
