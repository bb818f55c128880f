#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/ASSET_PATH.h"

/// Known as SoundNo::TYPE.
enum class SOUND_TYPE { BGM, SE, VOICE };

/// One row of the sound catalogue.
struct SoundData {
    int SoundNo = 0;
    ASSET_PATH SoundFile;
    std::string SoundName;
    int16_t SoundGroup = 0;
    float Volume = 0;
    SOUND_TYPE SoundType = SOUND_TYPE::BGM;

    bool operator==(const SoundData&) const = default;
};

/// Rows by their numbers, kept in the order in which they were added.
class SoundTable {
public:
    SoundTable() = default;
    SoundTable(std::initializer_list<SoundData> rows);

    /// Throws std::invalid_argument for a number that is there already.
    void Add(const SoundData& row);
    void AddAll(const SoundTable& other);
    const SoundData* Find(int soundNo) const;
    const std::vector<SoundData>& Rows() const { return m_Rows; }

private:
    std::vector<SoundData> m_Rows;
};
