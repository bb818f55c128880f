#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/media/AudioClip.h"

namespace engine {

/// Decodes a film a few frames ahead, on a thread of its own, and starts again after its end.
class FilmReader {
public:
    struct Frame {
        int64_t index = 0;
        std::vector<uint8_t> pixels;  ///< RGBA, top row first. Empty for the mark after the last frame.
        std::string error;            ///< On a mark: why the film broke off here. Nothing follows then.
    };

    struct Format {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        int64_t frameCount = 0;
        std::shared_ptr<AudioClip> sound;
    };

    explicit FilmReader(MediaInput input);

    /// The next frame, which stays in place until Take. Null when it is not decoded yet, unless told to wait.
    const Frame* Peek(bool wait);
    Frame Take();
    /// Known once Peek has given a picture.
    const Format& GetFormat() const { return m_Format; }

private:
    void Run(const std::stop_token& stop, const MediaInput& input);
    void Push(const std::stop_token& stop, Frame frame);

    Format m_Format;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Frame> m_Frames;
    std::jthread m_Thread;
};

}  // namespace engine
