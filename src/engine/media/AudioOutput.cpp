/*
 * Drives every Playback once a frame and owns the OpenAL device they sound through. OpenDevice
 * switches to the wall clock, even when no device is found; otherwise the frame clock sets the
 * pace, and OpenLoopback adds mixing into memory. Step is the centre: it advances and feeds the
 * playbacks in an order that depends on the mode.
 */
#include "engine/media/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/media/Playback.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// Each sound system that OpenAL tries in vain prints lines of its own, and has no switch for that.
ALCdevice* OpenDefaultDeviceQuietly() {
    // The redirection holds for the whole process, so whatever another thread writes to stderr
    // meanwhile is lost as well.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

class AudioOutput::Device {
public:
    /// Takes over `device`. Null when that is null or of no use.
    static std::unique_ptr<Device> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto started = std::make_unique<Device>();
        // The handle is stored before the context is made, so that on failure the destructor
        // closes the device.
        started->handle = device;
        started->context = alcCreateContext(device, attributes);
        return started->context && alcMakeContextCurrent(started->context) ? std::move(started) : nullptr;
    }

    ~Device() {
        // The order matters: OpenAL refuses to close a device that still has a context, and a
        // context should not be current when destroyed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

AudioOutput& AudioOutput::Get() {
    return Engine::Service<AudioOutput>();
}

AudioOutput::AudioOutput() {
    Engine::Get().AddStep(FrameStage::Simulation, [this] { Step(); });
}

AudioOutput::~AudioOutput() {
    // Runs before the members are destroyed, so playbacks end while the device is still open.
    m_Playbacks.ForEach([](Playback& playback) { playback.End(); });
}

void AudioOutput::OpenDevice() {
    m_RealTime = true;
    // Starts the clock here, so that the first step does not count the time before opening.
    m_LastStepTime = WallClock::Seconds();
    m_Device = Device::Start(OpenDefaultDeviceQuietly(), nullptr);
    if (!m_Device) Log::Notice(LogLevel::Warning, "There is no sound device; running without sound.");
}

void AudioOutput::OpenLoopback() {
    // Pairs of name and value, ended by 0. Stereo floats match the layout of m_Mix.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kAudioRate,
                                  0};
    m_Device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!m_Device) throw std::runtime_error("OpenAL has no loopback device");
}

void AudioOutput::Step() {
    double seconds = FrameClock::UnscaledDelta();
    if (m_RealTime) {
        const double now = WallClock::Seconds();
        seconds = now - std::exchange(m_LastStepTime, now);
        // What starts in this frame has not been heard for any of that time.
        m_Playbacks.ForEach([seconds](Playback& playback) { playback.Advance(seconds); });
    }
    advanced.Invoke(seconds);
    m_Playbacks.ForEach([](Playback& playback) { playback.Feed(); });
    if (!m_RealTime) {
        if (m_Device) {
            const auto count = static_cast<ALCsizei>(std::lround(seconds * kAudioRate));
            // Two floats for each moment of sound, appended after what TakeMix has not yet
            // fetched. A step of 0.5 s adds kAudioRate floats.
            m_Mix.resize(m_Mix.size() + count * 2);
            alcRenderSamplesSOFT(m_Device->handle, m_Mix.data() + m_Mix.size() - count * 2, count);
        }
        // Here the time passes after feeding and mixing, so what started in this frame has been
        // heard for the whole step and advances with the rest.
        m_Playbacks.ForEach([seconds](Playback& playback) { playback.Advance(seconds); });
    }
}

}  // namespace engine
