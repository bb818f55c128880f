/*
 * Finds the available cameras and keeps a texture filled with the newest picture of one. The
 * constructor picks a source by the device name and enters the texture in a shared list. In the
 * Loads stage of a frame, one engine step goes through that list, polls each source and uploads
 * what has arrived. The destructor takes the texture off the list again.
 */
#include "engine/device/CameraTexture.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Settings.h"
#include "engine/device/CameraDeck.h"
#include "engine/device/CameraSource.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A camera also has nodes that give no pictures; they follow its first.
bool IsFirstNodeOfCamera(const std::string& name) {
    if (!name.starts_with("video")) return false;
    // Stays 0 when the file cannot be opened, so such a node counts as a first one.
    int index = 0;
    std::ifstream("/sys/class/video4linux/" + name + "/index") >> index;
    return index == 0;
}

std::unique_ptr<CameraSource> OpenSource(const std::string& device, Vector2Int size, int rate) {
    if (device == CameraDeck::kDeviceName) return CameraDeck::Get().Open();
    std::error_code missing;
    // A path that does not exist is no character device either, and so ends up as a file.
    if (fs::is_character_file(device, missing)) return CameraSource::OfDevice(device, size, rate);
    return CameraSource::OfFile(device);
}

}  // namespace

// Made on first use by the constructor of a camera. The step captures its address, so it must not
// move.
struct CameraTexture::Running {
    Running() {
        Engine::Get().AddStep(FrameStage::Loads, [this] {
            for (CameraTexture* camera : cameras) camera->TakeFrame();
        });
    }

    std::vector<CameraTexture*> cameras;
};

std::vector<std::string> CameraTexture::Devices() {
    std::vector<std::string> devices;
    std::error_code missing;
    const std::string chosen = Settings::Get("CAMERA");
    // A chosen camera rules out the search: the result is that one or, if its path does not exist,
    // none.
    if (!chosen.empty()) {
        if (chosen == CameraDeck::kDeviceName || fs::exists(chosen, missing)) devices.push_back(chosen);
        return devices;
    }
    for (const fs::path& node : fs::directory_iterator("/dev", missing)) {
        if (IsFirstNodeOfCamera(node.filename())) devices.push_back(node);
    }
    // Sorted as text, so /dev/video10 comes before /dev/video2.
    std::ranges::sort(devices);
    return devices;
}

CameraTexture::CameraTexture(const std::string& device, Vector2Int size, int rate)
    : m_Source(OpenSource(device, size, rate)) {
    Engine::Service<Running>().cameras.push_back(this);
}

CameraTexture::~CameraTexture() {
    // Without this the step would call a destroyed camera. When the list itself is already gone,
    // there is nothing to remove.
    if (Running* running = Engine::FindService<Running>()) std::erase(running->cameras, this);
}

void CameraTexture::TakeFrame() {
    std::optional<Bitmap> frame = m_Source->Poll();
    // The texture keeps its last picture until a new one arrives.
    if (!frame) return;
    m_Frame = std::move(*frame);
    ++m_FrameCount;
    // Taking the first pixel needs a picture that is not empty, which Mailbox::Put ensures. The
    // third argument is the length of a row in bytes.
    m_Texture->SetOpaquePixels(&m_Frame.Pixels().front().r, m_Frame.Size(),
                               m_Frame.Width() * static_cast<int>(sizeof(Color32)), RowOrder::BottomFirst);
}

}  // namespace engine
