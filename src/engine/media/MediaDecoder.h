#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"

// Decoders for whatever FFmpeg reads. One thread at a time may use a decoder, and it need not be the main
// one. Each throws std::runtime_error when its input cannot be opened or turns out to be damaged.
namespace engine {

/// A file in memory, or else a file or a device by its path.
struct MediaInput {
    std::shared_ptr<const Bytes> bytes;
    std::string path;
    std::string format;  ///< FFmpeg's name for the kind of input; it is guessed when empty.
    std::map<std::string, std::string> options;
};

namespace detail {
class MediaTrack;
}

/// All sound is decoded to this rate, in stereo.
constexpr int kAudioRate = 44100;

struct StereoSample {
    int16_t left;
    int16_t right;
};

/// Reads the first sound track.
class AudioDecoder {
public:
    explicit AudioDecoder(const MediaInput& input);
    ~AudioDecoder();

    /// As the file states it; 0 when it does not.
    double Seconds() const;
    /// Appends the next few samples. False at the end.
    bool Read(std::vector<StereoSample>& samples);

private:
    std::unique_ptr<detail::MediaTrack> m_Track;
};

/// Reads the first picture track: a film, a camera, or a still as a film of one frame.
class VideoDecoder {
public:
    explicit VideoDecoder(const MediaInput& input);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double FrameRate() const;
    /// 0 when the input does not tell.
    int64_t FrameCount() const;
    bool HasSound() const;

    /// Moves on to the next frame, which is the first at the start. False at the end.
    bool Next();
    /// The present frame as RGBA, scaled to a size, with its top row first.
    std::vector<uint8_t> Pixels(int width, int height);

private:
    std::unique_ptr<detail::MediaTrack> m_Track;
};

}  // namespace engine
