/*
 * Turns sounds into complete audio files in memory. WAV is written byte by byte, while Ogg Vorbis
 * goes through FFmpeg: open the encoder, write the header, send frames, flush, write the trailer
 * and collect the buffer, in that order. Failed FFmpeg calls that pass through Check throw, and
 * shared pointers then release the contexts.
 */
#include "artwork/synth/SoundFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace artwork {
namespace {

engine::Bytes Wav(const std::vector<float>& samples, uint32_t rate) {
    engine::Bytes bytes;
    const auto number = [&bytes](uint32_t value, int size) {
        // Lowest byte first, as WAV requires: 44100 becomes 44 AC 00 00 in hex.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    number(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // Channels
    number(rate, 4);
    number(rate * 2, 4);
    number(2, 2);
    number(16, 2);
    bytes += "data";
    number(dataSize, 4);
    // Clamping stops loud samples from wrapping round to the other sign. The low two bytes of a
    // negative number are its 16-bit form: -1 gives -32767, or 01 80.
    for (const float sample : samples) number(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767), 2);
    return bytes;
}

void Check(int result) {
    if (result < 0) throw std::runtime_error("FFmpeg cannot encode Ogg Vorbis");
}

template <class T>
std::shared_ptr<T> Owned(T* object, void (*release)(T**)) {
    return {object, [release](T* owned) { release(&owned); }};
}

}  // namespace

engine::Bytes EncodeWav(const Sound& sound) {
    return Wav(sound.samples, kSampleRate);
}

engine::Bytes EncodeSmallWav(Sound sound) {
    // Dropping to half the samples and half the rate keeps pitch and duration. The new rate holds
    // nothing above 11025 Hz, so two low-passes come first; Limit comes last because filtering and
    // interpolation can raise peaks.
    return Wav(sound.LowPass(8500).LowPass(8500).Speed(2).Limit().samples, kSampleRate / 2);
}

engine::Bytes EncodeOgg(const Sound& left, const Sound& right) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
    Check(codec ? 0 : -1);
    const auto encoder = Owned(avcodec_alloc_context3(codec), avcodec_free_context);
    // Planar floats: each channel has its own plane, filled separately below.
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = kSampleRate;
    // One tick is one sample, so a frame's timestamp is simply its offset.
    encoder->time_base = {1, kSampleRate};
    encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    encoder->global_quality = 5 * FF_QP2LAMBDA;
    av_channel_layout_default(&encoder->ch_layout, 2);
    Check(avcodec_open2(encoder.get(), codec, nullptr));

    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "ogg", nullptr));
    const std::shared_ptr<AVFormatContext> fileOwner(file, avformat_free_context);
    file->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(file, nullptr);
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    Check(avio_open_dyn_buf(&file->pb));
    Check(avformat_write_header(file, nullptr));

    const auto packet = Owned(av_packet_alloc(), av_packet_free);
    const auto send = [&](const AVFrame* frame) {
        Check(avcodec_send_frame(encoder.get(), frame));
        // A frame may yield no packet or several. The loop ends when the encoder wants more input
        // or, after the flush, is empty.
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            Check(av_interleaved_write_frame(file, packet.get()));
        }
    };
    // Only the left length is read, so the right channel must be at least as long.
    const auto length = static_cast<int>(left.samples.size());
    for (int at = 0; at < length; at += encoder->frame_size) {
        const auto frame = Owned(av_frame_alloc(), av_frame_free);
        frame->format = encoder->sample_fmt;
        frame->ch_layout = encoder->ch_layout;
        frame->nb_samples = std::min(encoder->frame_size, length - at);
        frame->pts = at;
        Check(av_frame_get_buffer(frame.get(), 0));
        std::copy_n(&left.samples[at], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
        std::copy_n(&right.samples[at], frame->nb_samples, reinterpret_cast<float*>(frame->data[1]));
        send(frame.get());
    }
    // A null frame makes the encoder give up what it still holds, which must be written before the
    // trailer.
    send(nullptr);
    Check(av_write_trailer(file));

    uint8_t* data = nullptr;
    // Closing hands the buffer to the caller, so it needs its own owner until the bytes are
    // copied.
    const int size = avio_close_dyn_buf(file->pb, &data);
    const std::shared_ptr<uint8_t> dataOwner(data, av_free);
    return {data, data + size};
}

}  // namespace artwork
