/*
 * Decodes sound and pictures with FFmpeg, from bytes in memory or from a path. A MediaTrack opens
 * the input, picks the first stream of the wanted type and yields one decoded frame per NextFrame.
 * AudioDecoder resamples those frames to 16-bit stereo at kAudioRate, and VideoDecoder scales them
 * to RGBA when asked. FFmpeg's error codes become exceptions in Check, and Owned pointers release
 * what was already made when a constructor throws.
 */
#include "engine/media/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

// FFmpeg reports failure as a negative number, so counts pass through and the call can stay inside
// an expression. Passing an error constant such as AVERROR_DECODER_NOT_FOUND throws at once, which
// is how this code raises its own errors.
int Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

// The deleter behind Owned, chosen by pointer type. Most of these FFmpeg functions take the
// pointer's address in order to null it; here that only nulls the parameter.
struct Release {
    void operator()(AVIOContext* io) const {
        // The context does not free its buffer. It is read from the context because FFmpeg may
        // have replaced the one that was allocated in Open.
        av_free(io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Lets FFmpeg read shared bytes as a file.
struct MemoryFile {
    static int Read(void* self, uint8_t* buffer, int size) {
        auto& file = *static_cast<MemoryFile*>(self);
        // FFmpeg expects AVERROR_EOF at the end, not 0. The test also covers a position that Seek
        // has put beyond the last byte. With 100 bytes left and a size of 16384, the copy below
        // returns 100.
        if (file.position >= std::ssize(*file.bytes)) return AVERROR_EOF;
        const auto count =
            static_cast<int>(file.bytes->copy(reinterpret_cast<char*>(buffer), size, file.position));
        file.position += count;
        return count;
    }
    static int64_t Seek(void* self, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        // A question about the total size, not a move, so the position must stay as it is.
        if (whence & AVSEEK_SIZE) return std::ssize(*file.bytes);
        // With 100 bytes, an offset of -10 from SEEK_END becomes 90. A negative result is refused
        // and leaves the position unchanged.
        offset += whence == SEEK_CUR ? file.position : whence == SEEK_END ? std::ssize(*file.bytes) : 0;
        return offset < 0 ? AVERROR(EINVAL) : file.position = offset;
    }

    std::shared_ptr<const Bytes> bytes;
    int64_t position = 0;
};

}  // namespace

/// One track of an input, with its codec and the converter of its frames.
class detail::MediaTrack {
public:
    MediaTrack(const MediaInput& input, AVMediaType type) : memory{input.bytes} {
        // The log level belongs to the whole process, so a static sets it once, however many
        // tracks are opened.
        [[maybe_unused]] static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
        Open(input);
        // Probing decodes ahead, which the headers of sound files make needless.
        if (type == AVMEDIA_TYPE_VIDEO) Check(avformat_find_stream_info(file.get(), nullptr));
        for (AVStream* candidate : std::span(file->streams, file->nb_streams)) {
            if (!stream && candidate->codecpar->codec_type == type) stream = candidate;
        }
        if (!stream) Check(AVERROR_STREAM_NOT_FOUND);

        const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!decoder) Check(AVERROR_DECODER_NOT_FOUND);
        codec.reset(avcodec_alloc_context3(decoder));
        // The decoder needs the stream's parameters, such as its size and extra data, before it is
        // opened.
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        codec->pkt_timebase = stream->time_base;
        Check(avcodec_open2(codec.get(), decoder, nullptr));
    }

    // Asks the decoder for a frame first and feeds it a packet only when it answers EAGAIN, since
    // one packet may give several frames or none. The result stays in `frame` until the next call.
    bool NextFrame() {
        while (true) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return Check(received) >= 0;

            av_packet_unref(packet.get());
            // Reading overwrites the packet without releasing what it held, hence the unref before
            // it.
            const int read = av_read_frame(file.get(), packet.get());
            if (read == AVERROR_EOF) {
                // A null packet tells the decoder that no more will come. It then gives out the
                // frames it held back and ends with AVERROR_EOF, so the file is not read again.
                Check(avcodec_send_packet(codec.get(), nullptr));
            } else if (Check(read); packet->stream_index == stream->index) {
                // Packets of other streams are dropped. The decoder has just asked for input, so
                // it has room for this one.
                Check(avcodec_send_packet(codec.get(), packet.get()));
            }
        }
    }

    double Seconds() const {
        // The stream counts in its own time base: 90000 units of 1/45000 are 2 seconds. An unknown
        // duration is negative and falls through to the file's, which is in microseconds.
        if (stream->duration > 0) return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // file closes before `io` goes, and `io` before the memory it reads. FFmpeg also keeps the
    // address of `memory`, so a track must not move.
    MemoryFile memory;
    Owned<AVIOContext> io;
    Owned<AVFormatContext> file;
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<SwrContext> resampler;
    AVFrame resampledFrom{};  ///< Only the format, rate and channel count that `resampler` is set up for.
    Owned<SwsContext> scaler;

private:
    void Open(const MediaInput& input) {
        const AVInputFormat* format = av_find_input_format(input.format.c_str());
        // An unknown name is an error, while an empty one leaves `format` null and FFmpeg guesses
        // from the content.
        if (!format && !input.format.empty()) Check(AVERROR_DEMUXER_NOT_FOUND);
        AVDictionary* options = nullptr;
        // These go in before the whitelist, so an option of that name cannot replace it.
        for (const auto& [key, value] : input.options) av_dict_set(&options, key.c_str(), value.c_str(), 0);
        // A playlist among the content must not reach other files, and nothing may reach the network.
        av_dict_set(&options, "protocol_whitelist", input.bytes ? "none" : "file", 0);

        AVFormatContext* opened = avformat_alloc_context();
        // Otherwise most of a WAV file's decoding time goes into guessing whether its samples hide a codec.
        opened->max_probe_packets = 1;
        std::string address;
        if (input.bytes) {
            constexpr int kBufferSize = 16384;
            io.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                                        &memory, MemoryFile::Read, nullptr, MemoryFile::Seek));
            opened->pb = io.get();
        } else {
            // The prefix keeps a colon in a path from being read as a protocol: "a:b.mp4" opens as
            // "file:a:b.mp4". Formats without a file, such as capture devices, need their bare
            // name.
            address = format && (format->flags & AVFMT_NOFILE) ? input.path : "file:" + input.path;
        }
        // On failure this call frees the context itself, so `file` takes it over only after Check.
        // The options are freed first because Check may throw.
        const int result = avformat_open_input(&opened, address.c_str(), format, &options);
        av_dict_free(&options);
        Check(result);
        file.reset(opened);
    }
};

AudioDecoder::AudioDecoder(const MediaInput& input)
    : m_Track(std::make_unique<detail::MediaTrack>(input, AVMEDIA_TYPE_AUDIO)) {}

// Defined here, where MediaTrack is complete and can be deleted.
AudioDecoder::~AudioDecoder() = default;

double AudioDecoder::Seconds() const {
    return m_Track->Seconds();
}

bool AudioDecoder::Read(std::vector<StereoSample>& samples) {
    const bool more = m_Track->NextFrame();
    AVFrame& frame = *m_Track->frame;
    AVFrame& known = m_Track->resampledFrom;
    // The format may change in mid-stream. `known` starts zeroed, with a rate that no real frame
    // has, so the first frame also sets up the resampler.
    if (more && (frame.format != known.format || frame.sample_rate != known.sample_rate ||
                 frame.ch_layout.nb_channels != known.ch_layout.nb_channels)) {
        known.format = frame.format;
        known.sample_rate = frame.sample_rate;
        av_channel_layout_default(&known.ch_layout, frame.ch_layout.nb_channels);
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, 2);
        SwrContext* made = nullptr;
        Check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, kAudioRate, &known.ch_layout,
                                  static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
        m_Track->resampler.reset(made);
        constexpr double kBothSides[] = {1, 1};
        // Mono goes to both sides at full level instead of the level of the default mix. The
        // matrix has to be set before swr_init.
        if (frame.ch_layout.nb_channels == 1) Check(swr_set_matrix(made, kBothSides, 1));
        Check(swr_init(made));
    }
    SwrContext* resampler = m_Track->resampler.get();
    // The track ended before it gave a single frame.
    if (!resampler) return false;

    // After the last frame, the resampler still holds a few samples.
    const int count = more ? frame.nb_samples : 0;
    const size_t before = samples.size();
    // An upper bound that includes samples held inside the resampler. The vector grows by it and
    // is then cut to what was written: 1024 samples at 48000 Hz give about 940.
    const int room = Check(swr_get_out_samples(resampler, count));
    samples.resize(before + room);
    auto* to = reinterpret_cast<uint8_t*>(samples.data() + before);
    const auto** from = more ? const_cast<const uint8_t**>(frame.extended_data) : nullptr;
    samples.resize(before + Check(swr_convert(resampler, &to, room, from, count)));
    // A frame may add nothing and still return true, so callers must go by the result, not by the
    // vector's growth.
    return more || samples.size() > before;
}

VideoDecoder::VideoDecoder(const MediaInput& input)
    : m_Track(std::make_unique<detail::MediaTrack>(input, AVMEDIA_TYPE_VIDEO)) {
    if (Width() <= 0 || Height() <= 0) Check(AVERROR_INVALIDDATA);
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    return m_Track->stream->codecpar->width;
}
int VideoDecoder::Height() const {
    return m_Track->stream->codecpar->height;
}

double VideoDecoder::FrameRate() const {
    const AVRational rate = av_guess_frame_rate(m_Track->file.get(), m_Track->stream, nullptr);
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
}

int64_t VideoDecoder::FrameCount() const {
    const int64_t stated = m_Track->stream->nb_frames;
    // Without a stated count, 10 seconds at 25 frames per second give 250.
    return stated > 0 ? stated : std::llround(m_Track->Seconds() * FrameRate());
}

bool VideoDecoder::HasSound() const {
    return av_find_best_stream(m_Track->file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

bool VideoDecoder::Next() {
    return m_Track->NextFrame();
}

std::vector<uint8_t> VideoDecoder::Pixels(int width, int height) {
    const AVFrame& frame = *m_Track->frame;
    // The frame is empty before the first Next and again after the end.
    if (!frame.data[0]) throw std::runtime_error("there is no frame to convert");
    // sws_getCachedContext reuses the old scaler if nothing has changed and frees it otherwise, so
    // ownership is released to it and its result taken back.
    m_Track->scaler.reset(sws_getCachedContext(m_Track->scaler.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), width, height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    SwsContext* scaler = m_Track->scaler.get();
    if (!scaler) Check(AVERROR(EINVAL));
    // The same matrix serves both sides, and only the source range follows the frame; the output
    // is full range. The last values are brightness 0 and, in 16.16 fixed point, contrast and
    // saturation of 1.
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler, coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                             1 << 16, 1 << 16);

    // The converter's vector code may write a little past the last row.
    constexpr size_t kSlack = 128;
    // The cast comes first so that the product is computed in size_t, not int.
    const size_t size = static_cast<size_t>(width) * height * 4;
    std::vector<uint8_t> pixels(size + kSlack);
    uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {width * 4};
    Check(sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides));
    pixels.resize(size);
    return pixels;
}

}  // namespace engine
