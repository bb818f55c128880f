#pragma once

#include "SoundRows.autogen.h"
#include "sound/SoundData.h"

/// The sound catalogue. docs/sounds.md says what each number sounds like.
class SoundNo {
public:
    using TYPE = SOUND_TYPE;

    static constexpr int16_t SE_NO_NONE = -1;
    static constexpr int16_t PLOX_BGM_0001 = 10000;
    static constexpr int16_t PLOX_BGM_0002 = 10001;
    static constexpr int16_t PLOX_BGM_0003 = 10002;
    static constexpr int16_t PLOX_BGM_0004 = 10003;

    // One constant for each row of assets/sounds/catalogue.yaml, such as PLOX_SE_0001 and PLOX_VOICE_0003.
#define SOUND_CONSTANT(number, name, file, volume) static constexpr int16_t name = number;
    SOUND_ROWS_SE(SOUND_CONSTANT)
    SOUND_ROWS_VOICE(SOUND_CONSTANT)
#undef SOUND_CONSTANT

    SoundNo();

    static const SoundTable& BgmList();

    /// All effects, then all voices. Their numbers run from 0 without a gap.
    SoundTable List;

private:
    void LoadStaticSE();
    void LoadStaticVoice();
    void LoadDynamicSE();
    void LoadDynamicVoice();
};

// The four tables that SoundNo merges. The dynamic ones are empty.

struct SoundNoStaticSE {
    static const SoundTable& SoundList();
};

struct SoundNoStaticVoice {
    static const SoundTable& SoundList();
};

struct SoundNoDynamicSE {
    static const SoundTable& SoundList();
};

struct SoundNoDynamicVoice {
    static const SoundTable& SoundList();
};

/// The groups in which effects are loaded.
class SoundGroup {
public:
    static constexpr int16_t SE_GROUP_STATIC = 0;
    static constexpr int16_t SE_GROUP_SCAN = 1;
    static constexpr int16_t SE_GROUP_BATTLE = 2;

    std::vector<int16_t> List{SE_GROUP_STATIC, SE_GROUP_SCAN, SE_GROUP_BATTLE};
    /// A name's position is its group's number.
    std::vector<std::string> ListName{"SE_GROUP_STATIC", "SE_GROUP_SCAN", "SE_GROUP_BATTLE"};
};
