/*
 * Pairs the steps of the battle clock with voice lines. The table's spans only refer to the arrays
 * above it, which have static storage, so they stay valid as long as the table.
 */
#include "battle/state/BattleDefine.h"

#include "sound/SoundNo.h"

namespace {

constexpr int16_t kOpeningVoices[] = {SoundNo::PLOX_VOICE_0011};
constexpr int16_t kCheeringVoices[] = {SoundNo::PLOX_VOICE_0012, SoundNo::PLOX_VOICE_0013,
                                       SoundNo::PLOX_VOICE_0014};
constexpr int16_t kHurryingVoices[] = {SoundNo::PLOX_VOICE_0015, SoundNo::PLOX_VOICE_0027,
                                       SoundNo::PLOX_VOICE_0028};

}  // namespace

const std::array<BattleDefine::TimeLimitVoice, 3> BattleDefine::TIME_LIMIT_VOICE{
    {{60.0f, kOpeningVoices}, {59.0f, kCheeringVoices}, {20.0f, kHurryingVoices}}};
