#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

/// Where a camera's pictures come from. They are made off the main thread, and only the newest is kept.
class CameraSource {
public:
    /// A V4L2 device. Size and rate are only requests. While it is busy or unplugged it is tried again.
    static std::unique_ptr<CameraSource> OfDevice(const std::string& path, Vector2Int size, int rate);
    /// A picture, or a film that repeats and follows the frame clock.
    static std::unique_ptr<CameraSource> OfFile(const std::string& path);

    virtual ~CameraSource() { m_Mailbox->closed = true; }

    /// Once a frame: the picture that has arrived since the last call. It never blocks.
    std::optional<Bitmap> Poll();

protected:
    /// Shared with the background, which may outlive the source.
    struct Mailbox {
        void Put(Bitmap frame);

        std::mutex mutex;
        std::optional<Bitmap> newest;
        std::atomic<bool> busy = false;
        std::atomic<bool> closed = false;
    };

    /// Called in every frame.
    virtual void ReadInput() {}
    /// Called once a frame, except while a job runs.
    virtual void Advance() {}
    /// Has a worker make the next picture. A job that throws is logged and delivers none.
    void Submit(std::function<Bitmap()> job);

    std::shared_ptr<Mailbox> m_Mailbox = std::make_shared<Mailbox>();
};

}  // namespace engine
