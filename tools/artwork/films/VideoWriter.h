#pragma once

#include <memory>

#include "artwork/synth/Sound.h"
#include "engine/render/Bitmap.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct SwsContext;

namespace artwork {

/// Makes an MP4 file in memory, with H.264 pictures and AAC sound. Failures throw.
class VideoWriter {
public:
    /// The sound is written along with the frames, and cut where they end.
    VideoWriter(engine::Vector2Int size, int framesPerSecond, Sound sound);

    void AddFrame(const engine::Bitmap& picture);
    engine::Bytes Finish();

private:
    void OpenStream(AVCodecContext& encoder, const char* options);
    void AddSoundUntil(int64_t sample);
    /// A null frame flushes the encoder.
    void Encode(AVCodecContext& encoder, const AVFrame* frame);

    std::shared_ptr<AVFormatContext> m_File;
    std::shared_ptr<AVCodecContext> m_Video, m_Audio;
    std::shared_ptr<SwsContext> m_Converter;
    Sound m_Sound;
    int64_t m_Frames = 0;
    int64_t m_Samples = 0;
};

}  // namespace artwork
