/*
 * Delivers camera pictures from a V4L2 device or from a file through a mailbox that holds only the
 * newest. A device has a thread of its own that puts frames in as they come. A file is decoded one
 * frame per worker job, which Advance submits when the frame clock says so. Poll empties the
 * mailbox and then gives the source its turn. Background code holds shared pointers and never the
 * source itself, so the source can be destroyed at any time.
 */
#include "engine/device/CameraSource.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

#include <cstring>
#include <thread>
#include <utility>

#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/media/MediaDecoder.h"

namespace engine {
namespace {

// The bitmap has the very size asked of the decoder, as the copy takes however many bytes that
// returns. The flip puts the bottom row first, the order in which CameraTexture uploads it.
Bitmap FrameOf(VideoDecoder& decoder) {
    Bitmap frame(decoder.Width(), decoder.Height());
    const std::vector<uint8_t> pixels = decoder.Pixels(frame.Width(), frame.Height());
    std::memcpy(static_cast<void*>(frame.Pixels().data()), pixels.data(), pixels.size());
    frame.FlipRows();
    return frame;
}

class DeviceSource final : public CameraSource {
public:
    DeviceSource(const std::string& path, Vector2Int size, int rate) {
        // A static initializer runs once, even when several sources are made.
        [[maybe_unused]] static const bool registered = (avdevice_register_all(), true);
        MediaInput input;
        input.path = path;
        input.format = "v4l2";
        input.options["video_size"] = fmt::format("{}x{}", size.x, size.y);
        input.options["framerate"] = std::to_string(rate);
        // Not a worker, and never joined: a read blocks for as long as the device likes.
        std::thread(Capture, m_Mailbox, std::move(input)).detach();
    }

private:
    static constexpr std::chrono::milliseconds kRetryPause{300};

    /// Most cameras reach their full rate at a large size only with compressed frames.
    static std::unique_ptr<VideoDecoder> Open(const MediaInput& input) {
        // A copy, so that the second attempt goes without the format option and leaves the choice
        // open.
        MediaInput compressed = input;
        compressed.options["input_format"] = "mjpeg";
        try {
            return std::make_unique<VideoDecoder>(compressed);
        } catch (const std::runtime_error&) {
            return std::make_unique<VideoDecoder>(input);
        }
    }

    // Opens the device again whenever it fails or ends, until the mailbox is closed. The pause
    // sits in the loop header, so `continue` passes through it as well.
    static void Capture(const std::shared_ptr<Mailbox>& mailbox, const MediaInput& input) {
        for (std::string lastFailure; !mailbox->closed; std::this_thread::sleep_for(kRetryPause)) {
            try {
                const std::unique_ptr<VideoDecoder> decoder = Open(input);
                while (!mailbox->closed && decoder->Next()) mailbox->Put(FrameOf(*decoder));
            } catch (const std::exception& error) {
                // The exchange stores the new message and returns the previous one. A device that
                // keeps failing in the same way is thus reported once and not on every retry.
                if (mailbox->closed || std::exchange(lastFailure, error.what()) == error.what()) continue;
                Log::Notice(LogLevel::Warning, fmt::format("The camera {}: {}", input.path, lastFailure));
            }
        }
    }
};

class FileSource final : public CameraSource {
public:
    explicit FileSource(const std::string& path) { m_Film->input.path = path; }

private:
    // Used by one job at a time. The main thread looks at it only in Advance, which Poll skips
    // while a job is busy.
    struct Film {
        /// Empty when there is nothing new to show, now or later.
        Bitmap NextFrame() {
            if (!decoder || !decoder->Next()) {
                // The input ended after a single frame. Advance has already cleared the wait, so
                // returning here without a new one ends the decoding for good.
                if (framesShown == 1) return {};  // A still.
                framesShown = 0;
                // Opens the input at first use, and again from the start when a film has ended.
                if (!decoder.emplace(input).Next()) throw std::runtime_error("it has no picture");
            }
            Bitmap frame = FrameOf(*decoder);
            ++framesShown;
            // At 25 frames a second the wait is 0.04 seconds.
            secondsToNext = 1 / decoder->FrameRate();
            return frame;
        }

        MediaInput input;
        std::optional<VideoDecoder> decoder;
        int framesShown = 0;
        std::optional<double> secondsToNext = 0.0;  ///< None after a still or a failure.
    };

    void Advance() override {
        std::optional<double>& wait = m_Film->secondsToNext;
        // The wait starts at zero, so the first call submits at once. A wait of 0.04 with frames
        // of 0.016 seconds runs out on the third call.
        if (!wait || (*wait -= FrameClock::UnscaledDelta()) > 0) return;
        // Cleared before the job starts: only a delivered frame sets it again, so a file that
        // fails is not retried.
        wait.reset();
        Submit([film = m_Film] {
            try {
                return film->NextFrame();
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("the camera {}: {}", film->input.path, error.what()));
            }
        });
    }

    std::shared_ptr<Film> m_Film = std::make_shared<Film>();
};

}  // namespace

std::unique_ptr<CameraSource> CameraSource::OfDevice(const std::string& path, Vector2Int size, int rate) {
    return std::make_unique<DeviceSource>(path, size, rate);
}

std::unique_ptr<CameraSource> CameraSource::OfFile(const std::string& path) {
    return std::make_unique<FileSource>(path);
}

void CameraSource::Mailbox::Put(Bitmap frame) {
    // An empty bitmap means there is nothing new and must not displace a picture still waiting.
    if (frame.IsEmpty()) return;
    const std::lock_guard lock(mutex);
    newest = std::move(frame);
}

std::optional<Bitmap> CameraSource::Poll() {
    // Taken first, so that a job's picture never arrives in the frame that asked for it.
    std::unique_lock lock(m_Mailbox->mutex);
    std::optional<Bitmap> frame = std::exchange(m_Mailbox->newest, std::nullopt);
    // Released before the source's own code runs, so that a background thread with a new picture
    // is not held up by it.
    lock.unlock();
    ReadInput();
    if (!m_Mailbox->busy) Advance();
    return frame;
}

void CameraSource::Submit(std::function<Bitmap()> job) {
    // Set before the job is queued. Otherwise a quick worker could clear it first and leave it set
    // for good.
    m_Mailbox->busy = true;
    Workers::Submit([mailbox = m_Mailbox, job = std::move(job)] {
        Guarded("a camera picture", [&] { mailbox->Put(job()); });
        // Outside the guarded part, so that a failed job clears it too, and after Put, so that the
        // next job starts only once this picture is in the mailbox.
        mailbox->busy = false;
    });
}

}  // namespace engine
