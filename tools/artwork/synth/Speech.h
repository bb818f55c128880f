#pragma once

#include <string>

#include "artwork/synth/Sound.h"

namespace artwork {

struct Speaker {
    std::string voice = "en-us+m3";  ///< An espeak-ng language, a plus and a variant.
    int pitch = 50;                  ///< 0 to 100.
    int range = 70;                  ///< How far the pitch moves, 0 to 100.
    int rate = 160;                  ///< Words a minute.
};

/// Any thread may call. The speech engine carries a little state from one phrase to the next, so the samples
/// are the same on every run only if the order of the calls is.
Sound Speak(const Speaker& speaker, const std::string& text);

}  // namespace artwork
