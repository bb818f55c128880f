#pragma once

#include "engine/media/AudioClip.h"

namespace engine {

/// One playing of one clip. It starts late in the frame, with the settings it has by then, and destroying it
/// silences it. The media clock moves its position, so it ends on time whether or not anything is heard.
class Playback {
public:
    explicit Playback(std::shared_ptr<const AudioClip> clip);
    Playback(const Playback&) = delete;
    ~Playback();

    bool HasEnded() const { return m_Ended; }
    /// Seconds into the clip.
    double Position() const { return m_Position; }

    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

private:
    friend class AudioOutput;
    class Channel;

    void Feed();
    void Advance(double seconds);
    void End();

    std::shared_ptr<const AudioClip> m_Clip;
    std::unique_ptr<Channel> m_Channel;  ///< Null while there is nothing to be heard on.
    double m_Position = 0;
    bool m_Started = false;
    bool m_Ended = false;
};

}  // namespace engine
