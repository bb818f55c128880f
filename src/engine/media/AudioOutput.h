#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/LiveList.h"

namespace engine {

class Playback;

/// Where all sound goes, and the clock of sound and video. Until something is opened it is silent and follows
/// the frame clock, so that a scripted run always plays the same. Open it once, before anything plays.
class AudioOutput {
public:
    static AudioOutput& Get();
    AudioOutput();
    ~AudioOutput();

    /// From now on sound and video run in real time. Without a device they do so silently, after one notice.
    void OpenDevice();
    /// Each frame mixes one step's worth of sound into memory. Throws when OpenAL cannot.
    void OpenLoopback();
    /// What the loopback has mixed since the previous call: left and right by turns, at kAudioRate.
    std::vector<float> TakeMix() { return std::exchange(m_Mix, {}); }

    bool IsRealTime() const { return m_RealTime; }
    bool IsAudible() const { return m_Device != nullptr; }

    /// Raised once a frame with the seconds by which media have moved on. Game time has no part in them.
    Event<double> advanced;

private:
    friend class Playback;
    class Device;

    void Step();

    std::unique_ptr<Device> m_Device;
    LiveList<Playback> m_Playbacks;
    bool m_RealTime = false;
    double m_LastStepTime = 0;
    std::vector<float> m_Mix;
};

}  // namespace engine
