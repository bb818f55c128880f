/*
 * Looks up character rows by number, through a hash index of row positions with a linear search
 * behind it. Init fills the index from the loaded table, and Find checks what the index says
 * against the rows before using it.
 */
#include "app/master/MasterDataMgr.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

void MasterDataMgr::Reflect(engine::Type<MasterDataMgr>& type) {
    type.Field("m_CardDataCharNo", &MasterDataMgr::m_CardDataCharNo);
}

void MasterDataMgr::Init() {
    // A filled index is kept. With no table or no rows it stays empty, and a later call tries
    // again.
    if (!m_DicCardDataCharNo.empty()) return;
    m_DicCardDataCharNo.reserve(static_cast<size_t>(CHAR_NO::CHAR_NO_NUM));
    const auto rows = CardDataCharNoList();
    // For a duplicate DevCode, emplace keeps the first position, which is also the row the linear
    // search would find.
    for (size_t i = 0; i < rows.size(); ++i) m_DicCardDataCharNo.emplace(rows[i].DevCode, i);
}

CardDataCharNo::Param MasterDataMgr::GetCardDataCharNo(CHAR_NO id) const {
    const CardDataCharNo::Param* row = Find(id);
    return row ? *row : CardDataCharNo::Param();
}

std::span<const CardDataCharNo::Param> MasterDataMgr::CardDataCharNoList() const {
    if (!m_CardDataCharNo) return {};
    return m_CardDataCharNo->List();
}

// The pointer leads into the table's own vector, so it holds only while those rows stay in place.
const CardDataCharNo::Param* MasterDataMgr::Find(CHAR_NO id) const {
    const auto rows = CardDataCharNoList();
    const auto indexed = m_DicCardDataCharNo.find(id);
    // The index can be older than the rows.
    if (indexed != m_DicCardDataCharNo.end() && indexed->second < rows.size() &&
        rows[indexed->second].DevCode == id) {
        return &rows[indexed->second];
    }
    const auto found = std::ranges::find(rows, id, &CardDataCharNo::Param::DevCode);
    return found == rows.end() ? nullptr : &*found;
}
