#pragma once

#include "util/collections/OrderedMap.h"
#include "util/collections/SafeSort.h"

namespace QelEngineBase::DictionaryExtensions {

/// Throws at a key that is present; the pairs before it stay added.
template <class Map, class Pairs>
void AddRange(Map& self, const Pairs& data) {
    for (const auto& [key, value] : data) AddUnique(self, key, value);
}

/// The later pair wins.
template <class Map, class Pairs>
void Merge(Map& self, const Pairs& data) {
    if (static_cast<const void*>(&self) == &data) return;
    for (const auto& [key, value] : data) self.insert_or_assign(key, value);
}

template <class Map, class Other>
void Merge(Map& self, Other* addObj) {
    if (addObj) Merge(self, *addObj);
}

/// Makes the map enumerate in that order. `comparison` takes two pairs and is three-way.
template <class Key, class Value, class Comparison>
void Sort(OrderedMap<Key, Value>& self, const Comparison& comparison) {
    std::vector<std::pair<Key, Value>> pairs(self.begin(), self.end());
    SafeSort(pairs, comparison);
    self.clear();
    AddRange(self, pairs);
}

}  // namespace QelEngineBase::DictionaryExtensions
