/*
 * Runs a decoder on its own thread and passes frames to the consumer through a short queue,
 * guarded by m_Mutex. Either side signals m_Changed after altering the queue.
 */
#include "engine/media/FilmReader.h"

namespace engine {
namespace {

constexpr size_t kFramesAhead = 4;

}  // namespace

FilmReader::FilmReader(MediaInput input)
    : m_Thread([this, input = std::move(input)](const std::stop_token& stop) { Run(stop, input); }) {}

// The pointer outlives the lock because adding to a deque's end leaves its elements in place; only
// Take removes one. Do not wait after taking an error mark, as nothing more will come.
const FilmReader::Frame* FilmReader::Peek(bool wait) {
    std::unique_lock lock(m_Mutex);
    if (wait) m_Changed.wait(lock, [this] { return !m_Frames.empty(); });
    return m_Frames.empty() ? nullptr : &m_Frames.front();
}

// Call it only after Peek has returned a frame: the queue must not be empty.
FilmReader::Frame FilmReader::Take() {
    const std::lock_guard lock(m_Mutex);
    Frame frame = std::move(m_Frames.front());
    m_Frames.pop_front();
    m_Changed.notify_all();
    return frame;
}

void FilmReader::Run(const std::stop_token& stop, const MediaInput& input) {
    int64_t index = 0;
    try {
        while (!stop.stop_requested()) {
            index = 0;
            VideoDecoder decoder(input);
            // Written once, before the first Push, whose lock makes it visible to whoever then
            // peeks.
            if (m_Format.width == 0) {
                m_Format = {decoder.Width(), decoder.Height(), decoder.FrameRate(), decoder.FrameCount(),
                            decoder.HasSound() ? AudioClip::Open(input) : nullptr};
            }
            while (!stop.stop_requested() && decoder.Next()) {
                Push(stop, {index, decoder.Pixels(m_Format.width, m_Format.height)});
                ++index;
            }
            if (index == 0) throw std::runtime_error("it has no frames");
            // The mark's index is the number of frames: a film of three gives 0, 1, 2, the mark 3,
            // then 0 again.
            Push(stop, {index});
        }
    } catch (const std::exception& error) {
        Push(stop, {.index = index, .error = error.what()});
    }
}

void FilmReader::Push(const std::stop_token& stop, Frame frame) {
    std::unique_lock lock(m_Mutex);
    m_Frames.push_back(std::move(frame));
    m_Changed.notify_all();
    // Waits after adding, until there is room for the next frame. A stop request also ends the
    // wait, so the thread can be joined while the queue is full.
    m_Changed.wait(lock, stop, [this] { return m_Frames.size() < kFramesAhead; });
}

}  // namespace engine
