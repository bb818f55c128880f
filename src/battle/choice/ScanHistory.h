#pragma once

#include <vector>

#include "cards/database/CardRecords.h"

/// The heroes chosen before: the favourites, then the latest choices, then the empty slots.
namespace ScanHistory {

using List = std::vector<ST_SCAN_HISTORY>;

/// In the database's order.
List Load();
/// Writes as many entries as the database has slots for.
void Save(const List& list);
/// Puts the favourites first, and numbers the entries.
void Sort(List& list);
/// Puts a choice right after the favourites of a sorted list, unless it is one, or there are only favourites.
/// The list grows by one entry, which saving drops.
void Record(List& list, CHAR_NO charNo, bool isHensin);

}  // namespace ScanHistory
