/*
 * Speaks a phrase with espeak-ng, which passes blocks of samples to Collect; the result is
 * resampled to kSampleRate and trimmed. Voice and parameters are global to the engine, so a lock
 * covers the whole call.
 */
#include "artwork/synth/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <span>
#include <stdexcept>

namespace artwork {
namespace {

int Collect(short* samples, int count, espeak_EVENT* events) {
    // A null block marks the end of the speech; returning 0 lets synthesis go on.
    if (!samples) return 0;
    for (const short sample : std::span(samples, count)) {
        static_cast<Sound*>(events->user_data)->samples.push_back(static_cast<float>(sample) / 32768);
    }
    return 0;
}

}  // namespace

Sound Speak(const Speaker& speaker, const std::string& text) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Runs once and yields the engine's sample rate. A failure is remembered too, so later calls
    // also throw.
    static const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName(speaker.voice.c_str()) != EE_OK) {
        throw std::runtime_error("espeak-ng has no voice " + speaker.voice);
    }
    espeak_SetSynthCallback(Collect);
    espeak_SetParameter(espeakPITCH, speaker.pitch, 0);
    espeak_SetParameter(espeakRANGE, speaker.range, 0);
    espeak_SetParameter(espeakRATE, speaker.rate, 0);
    espeak_SetParameter(espeakVOLUME, 60, 0);  // Some variants clip at the full 100.
    std::srand(1);                             // Breath noise is drawn from the C library.

    Sound sound;
    // Synchronous output returns only after the last callback, so passing a pointer to the local
    // `sound` works. The size includes the closing zero.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &sound);
    if (sound.Peak() == 0) throw std::runtime_error("espeak-ng says nothing for \"" + text + "\"");
    return sound.Speed(static_cast<float>(rate) / kSampleRate).Trim();
}

}  // namespace artwork
