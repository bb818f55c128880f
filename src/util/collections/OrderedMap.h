#pragma once

#include <tsl/ordered_map.h>

#include <stdexcept>

/// A hash map that enumerates in the order in which its keys were added.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The plain add: a key that is present already is an error.
template <class Map, class Key, class Value>
void AddUnique(Map& map, Key&& key, Value&& value) {
    if (!map.emplace(std::forward<Key>(key), std::forward<Value>(value)).second) {
        throw std::invalid_argument("an item with the same key has already been added");
    }
}
