/*
 * Keeps the list of past scans: reads and writes it through the card database, puts favourites in
 * front and records new choices behind them. Record() relies on the order and the numbering that
 * Sort() leaves, so Sort() has to run first.
 */
#include "battle/choice/ScanHistory.h"

#include <algorithm>

#include "cards/database/CardListDBMgr.h"

namespace {

ST_SCAN_HISTORY MakeEntry(CHAR_NO charNo, bool isHensin, bool isFavorite = false, int idx = 0) {
    return {idx, charNo, std::string(engine::EnumName(charNo)), isHensin, isFavorite};
}

}  // namespace

ScanHistory::List ScanHistory::Load() {
    const ResultTable table = CardListDBMgr::I()->GetDBDataTable(DB_TBL_NAME::SCAN_HISTORY);
    List list;
    for (const SharedRow& row : table.Rows) {
        // The size before the push is the entry's position, so idx counts 0, 1, 2.
        list.push_back(MakeEntry(static_cast<CHAR_NO>(row->FindInt("CharNo").value_or(0)),
                                 row->Flag("HensinActed"), row->Flag("IsFavorite"),
                                 static_cast<int>(list.size())));
    }
    return list;
}

void ScanHistory::Save(const List& list) {
    CardListDBMgr::I()->UpdateScanHistory(list);
}

void ScanHistory::Sort(List& list) {
    // Both groups keep their inner order: a, b, c with b as favourite becomes b, a, c, numbered 0,
    // 1, 2.
    std::stable_partition(list.begin(), list.end(),
                          [](const ST_SCAN_HISTORY& entry) { return entry.isFavorite; });
    for (int idx = 0; ST_SCAN_HISTORY & entry : list) entry.idx = idx++;
}

void ScanHistory::Record(List& list, CHAR_NO charNo, bool isHensin) {
    const auto favorites = std::ranges::count_if(list, &ST_SCAN_HISTORY::isFavorite);
    // Nothing is recorded if each entry is a favourite, which also holds for an empty list.
    if (favorites == std::ssize(list)) return;

    std::optional<int> duplicate;
    for (const ST_SCAN_HISTORY& entry : list) {
        if (entry.charNo != charNo || entry.isHensinAct != isHensin) continue;
        // A favourite of the same hero and form already stands for this choice, so the list stays
        // unchanged.
        if (entry.isFavorite) return;
        duplicate = entry.idx;
    }
    if (duplicate) {
        list.erase(list.begin() + *duplicate);
        list.push_back(MakeEntry(CHAR_NO::NONE, false));
    }
    // A removed duplicate was no favourite and so stood behind them, which keeps this position
    // right. With two favourites the new entry lands at index 2.
    list.insert(list.begin() + favorites, MakeEntry(charNo, isHensin));
}
