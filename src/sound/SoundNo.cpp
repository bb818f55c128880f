/*
 * Turns generated row lists into constant arrays, and those into tables that are built once, on
 * first use. The constructor copies the effect and voice tables into the instance's List, so every
 * SoundNo holds its own copy of those rows. Music stays out of List, in a shared table of its own.
 */
#include "sound/SoundNo.h"

#include <span>

#include "ASSET_IDX.h"

namespace {

struct BundledRow {
    int number;
    const char* name;
    int file;
    float volume;
};

// The header expands the same row lists into its constants, so a row's number and its name here
// cannot drift apart. The name becomes text, and the file must be a member of ASSET_IDX or the
// build fails.
#define SOUND_ROW(number, name, file, volume) {number, #name, ASSET_IDX::file, volume},
constexpr BundledRow kEffects[] = {SOUND_ROWS_SE(SOUND_ROW)};
constexpr BundledRow kVoices[] = {SOUND_ROWS_VOICE(SOUND_ROW)};
#undef SOUND_ROW

SoundTable BundledTable(std::span<const BundledRow> rows, SoundNo::TYPE type) {
    SoundTable table;
    for (const BundledRow& row : rows) {
        table.Add(
            {row.number, ASSET_PATH(row.file), row.name, SoundGroup::SE_GROUP_STATIC, row.volume, type});
    }
    return table;
}

// The name doubles as the file name: PLOX_BGM_0001 gives "Sounds/BGM/PLOX/PLOX_BGM_0001".
SoundData Music(int number, const std::string& name, float volume) {
    return {number, ASSET_PATH("Sounds/BGM/PLOX/" + name, true),
            name,   SoundGroup::SE_GROUP_STATIC,
            volume, SoundNo::TYPE::BGM};
}

// One empty table serves both dynamic lists, since they return references and need something that
// outlives the call.
const SoundTable& NoRows() {
    static const SoundTable table;
    return table;
}

}  // namespace

// The order of these calls is the order of the rows in List, effects before voices.
SoundNo::SoundNo() {
    LoadStaticSE();
    LoadStaticVoice();
    LoadDynamicSE();
    LoadDynamicVoice();
}

const SoundTable& SoundNo::BgmList() {
    static const SoundTable table{
        Music(PLOX_BGM_0001, "PLOX_BGM_0001", 6.0f),
        Music(PLOX_BGM_0002, "PLOX_BGM_0002", 3.4f),
        Music(PLOX_BGM_0003, "PLOX_BGM_0003", 0.5f),
        Music(PLOX_BGM_0004, "PLOX_BGM_0004", 5.0f),
    };
    return table;
}

void SoundNo::LoadStaticSE() {
    List.AddAll(SoundNoStaticSE::SoundList());
}
void SoundNo::LoadStaticVoice() {
    List.AddAll(SoundNoStaticVoice::SoundList());
}
void SoundNo::LoadDynamicSE() {
    List.AddAll(SoundNoDynamicSE::SoundList());
}
void SoundNo::LoadDynamicVoice() {
    List.AddAll(SoundNoDynamicVoice::SoundList());
}

const SoundTable& SoundNoStaticSE::SoundList() {
    static const SoundTable table = BundledTable(kEffects, SoundNo::TYPE::SE);
    return table;
}

const SoundTable& SoundNoStaticVoice::SoundList() {
    static const SoundTable table = BundledTable(kVoices, SoundNo::TYPE::VOICE);
    return table;
}

const SoundTable& SoundNoDynamicSE::SoundList() {
    return NoRows();
}
const SoundTable& SoundNoDynamicVoice::SoundList() {
    return NoRows();
}
