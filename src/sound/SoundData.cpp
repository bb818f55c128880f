/*
 * Keeps sound rows in a vector with unique numbers, which Add checks by a linear search.
 */
#include "sound/SoundData.h"

#include <algorithm>
#include <stdexcept>

SoundTable::SoundTable(std::initializer_list<SoundData> rows) {
    for (const SoundData& row : rows) Add(row);
}

void SoundTable::Add(const SoundData& row) {
    if (Find(row.SoundNo))
        throw std::invalid_argument("two sounds have the number " + std::to_string(row.SoundNo));
    m_Rows.push_back(row);
}

void SoundTable::AddAll(const SoundTable& other) {
    // A duplicate throws midway, and the rows added before it stay.
    for (const SoundData& row : other.m_Rows) Add(row);
}

// The pointer may dangle after a later Add.
const SoundData* SoundTable::Find(int soundNo) const {
    const auto found = std::ranges::find(m_Rows, soundNo, &SoundData::SoundNo);
    return found == m_Rows.end() ? nullptr : &*found;
}
