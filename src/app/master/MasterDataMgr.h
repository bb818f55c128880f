#pragma once

#include <unordered_map>

#include "app/master/CardDataCharNo.h"

/// Finds the master rows by character number.
class MasterDataMgr {
public:
    static void Reflect(engine::Type<MasterDataMgr>& type);

    /// Builds the index, once. Lookups work without it too.
    void Init();
    bool IsExistCardDataCharNo(CHAR_NO id) const { return Find(id) != nullptr; }
    /// An all-zero row when there is none.
    CardDataCharNo::Param GetCardDataCharNo(CHAR_NO id) const;
    std::span<const CardDataCharNo::Param> CardDataCharNoList() const;

private:
    const CardDataCharNo::Param* Find(CHAR_NO id) const;

    std::shared_ptr<CardDataCharNo> m_CardDataCharNo;
    std::unordered_map<CHAR_NO, size_t, CHAR_NO_Comparer, CHAR_NO_Comparer> m_DicCardDataCharNo;
};
