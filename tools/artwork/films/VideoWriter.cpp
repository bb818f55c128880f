/*
 * Encodes pictures and mono sound into an MP4 held in memory. The constructor opens both encoders,
 * adds a stream for each and writes the header. Each AddFrame then encodes one picture and brings
 * the sound up to the same moment, and Finish flushes the encoders, writes the trailer and hands
 * over the bytes. The video has to be opened before the sound, because Encode counts on them being
 * streams 0 and 1. The frame and sample counters are the two clocks, each in its encoder's time
 * base.
 */
#include "VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <utility>

namespace artwork {
namespace {

void Check(int result) {
    if (result < 0) throw std::runtime_error("FFmpeg cannot encode H.264 and AAC into MP4");
}

template <class T>
std::shared_ptr<T> Owned(T* object, void (*release)(T**)) {
    // FFmpeg's release functions take the address of a pointer so that they can null it; here they
    // null the deleter's own copy.
    return {object, [release](T* owned) { release(&owned); }};
}

std::shared_ptr<AVCodecContext> Encoder(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    Check(codec ? 0 : -1);
    return Owned(avcodec_alloc_context3(codec), avcodec_free_context);
}

engine::Bytes CloseBuffer(AVFormatContext& file) {
    uint8_t* data = nullptr;
    // Leaves pb null, so the call from the deleter after Finish finds no buffer and yields empty
    // bytes rather than closing it twice.
    const int size = avio_close_dyn_buf(std::exchange(file.pb, nullptr), &data);
    engine::Bytes bytes(data, data + size);
    av_free(data);
    return bytes;
}

}  // namespace

VideoWriter::VideoWriter(engine::Vector2Int size, int framesPerSecond, Sound sound)
    : m_Video(Encoder("libx264")), m_Audio(Encoder("aac")), m_Sound(std::move(sound)) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
    m_File = {file, [](AVFormatContext* owned) {
                  // avformat_free_context does not release the memory buffer, so it is closed
                  // first.
                  CloseBuffer(*owned);
                  avformat_free_context(owned);
              }};
    file->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open_dyn_buf(&file->pb));

    m_Video->width = size.x;
    m_Video->height = size.y;
    m_Video->pix_fmt = AV_PIX_FMT_YUV420P;
    // Names the matrix that swscale uses by default for RGB to YUV, so that players undo the same
    // conversion.
    m_Video->colorspace = AVCOL_SPC_SMPTE170M;
    m_Video->time_base = {1, framesPerSecond};
    // A fixed number of threads, because the bytes depend on it. For these flat-shaded films, the slower
    // preset tuned for animation is as sharp at crf 33 as the fastest ones at 31, in a tenth less room.
    OpenStream(*m_Video, "preset=medium tune=animation crf=33 threads=4");

    m_Audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_Audio->sample_rate = kSampleRate;
    m_Audio->time_base = {1, kSampleRate};
    av_channel_layout_default(&m_Audio->ch_layout, 1);
    OpenStream(*m_Audio, "b=96k aac_coder=fast");

    Check(avformat_write_header(file, nullptr));
    m_Converter = {sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, AV_PIX_FMT_YUV420P,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr),
                   sws_freeContext};
}

void VideoWriter::OpenStream(AVCodecContext& encoder, const char* options) {
    // MP4 keeps the codec's parameters in its header instead of in the stream. The flags only
    // count if they are set before the encoder opens.
    encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    AVDictionary* parsed = nullptr;
    av_dict_parse_string(&parsed, options, "=", " ", 0);
    const int opened = avcodec_open2(&encoder, nullptr, &parsed);
    av_dict_free(&parsed);
    Check(opened);
    AVStream* stream = avformat_new_stream(m_File.get(), nullptr);
    // Only a wish: writing the header may change it, which is why Encode rescales the times of
    // each packet.
    stream->time_base = encoder.time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, &encoder));
}

void VideoWriter::AddFrame(const engine::Bitmap& picture) {
    const auto frame = Owned(av_frame_alloc(), av_frame_free);
    frame->format = m_Video->pix_fmt;
    frame->width = m_Video->width;
    frame->height = m_Video->height;
    frame->pts = m_Frames++;
    Check(av_frame_get_buffer(frame.get(), 0));
    // The bitmap's rows run from the bottom up, so reading starts at the last row and steps back.
    // A 4 by 3 picture starts at pixel 8 with a stride of -16 bytes.
    const uint8_t* topRow[4] = {&picture.Pixels()[(frame->height - 1) * frame->width].r};
    const int downwards[4] = {-4 * frame->width};
    sws_scale(m_Converter.get(), topRow, downwards, 0, frame->height, frame->data, frame->linesize);
    Encode(*m_Video, frame.get());
    AddSoundUntil(av_rescale_q(m_Frames, m_Video->time_base, m_Audio->time_base));
}

void VideoWriter::AddSoundUntil(int64_t sample) {
    // Only whole blocks are sent, and one that would pass the target waits for a later call. With
    // 48000 samples and 30 frames a second, the first picture allows 1600 samples: one block of
    // 1024 goes out, and the second picture, at 3200, lets two more follow.
    for (const int count = m_Audio->frame_size; m_Samples + count <= sample; m_Samples += count) {
        const auto frame = Owned(av_frame_alloc(), av_frame_free);
        frame->format = m_Audio->sample_fmt;
        frame->nb_samples = count;
        frame->pts = m_Samples;
        av_channel_layout_default(&frame->ch_layout, 1);
        Check(av_frame_get_buffer(frame.get(), 0));
        // Sound shorter than the film is filled up with zeros, which is silence.
        if (std::ssize(m_Sound.samples) < m_Samples + count) m_Sound.samples.resize(m_Samples + count);
        std::copy_n(&m_Sound.samples[m_Samples], count, reinterpret_cast<float*>(frame->data[0]));
        Encode(*m_Audio, frame.get());
    }
}

void VideoWriter::Encode(AVCodecContext& encoder, const AVFrame* frame) {
    Check(avcodec_send_frame(&encoder, frame));
    const auto packet = Owned(av_packet_alloc(), av_packet_free);
    // One frame may yield no packet or several, since encoders hold frames back. The loop ends
    // when the encoder wants more input or is drained.
    while (avcodec_receive_packet(&encoder, packet.get()) == 0) {
        const bool isVideo = &encoder == m_Video.get();
        // Counted in frames, so it must be set before the rescaling, which converts the duration
        // too.
        if (isVideo) packet->duration = 1;
        packet->stream_index = isVideo ? 0 : 1;
        av_packet_rescale_ts(packet.get(), encoder.time_base,
                             m_File->streams[packet->stream_index]->time_base);
        // Takes over the packet's data and leaves it blank, ready for the next round.
        Check(av_interleaved_write_frame(m_File.get(), packet.get()));
    }
}

engine::Bytes VideoWriter::Finish() {
    // Both encoders must give up their held packets before the trailer closes the file. No frame
    // can follow.
    Encode(*m_Video, nullptr);
    Encode(*m_Audio, nullptr);
    Check(av_write_trailer(m_File.get()));
    return CloseBuffer(*m_File);
}

}  // namespace artwork
