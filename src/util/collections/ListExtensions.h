#pragma once

#include <ranges>
#include <vector>

#include "engine/base/Random.h"

namespace QelEngineBase {
namespace ListExtensions {

/// Swaps each element with one drawn from the whole list, so the orders are not equally likely.
template <class List>
List& Shuffle(List& self) {
    const int count = static_cast<int>(self.size());
    for (int i = 0; i < count; ++i)
        std::iter_swap(self.begin() + i, self.begin() + engine::Random::Shared().Range(0, count));
    return self;
}

}  // namespace ListExtensions

namespace ExtensionCollections {

/// A list whose + gives a new, longer list.
template <class T>
class ExtensionList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    template <std::ranges::range Items>
    explicit ExtensionList(const Items& items) : std::vector<T>(std::begin(items), std::end(items)) {}

    friend ExtensionList operator+(ExtensionList list, const T& item) {
        list.push_back(item);
        return list;
    }
    template <std::ranges::range Items>
    requires(!std::convertible_to<Items, T>) friend ExtensionList operator+(ExtensionList list,
                                                                            const Items& items) {
        list.insert(list.end(), std::begin(items), std::end(items));
        return list;
    }
};

}  // namespace ExtensionCollections
}  // namespace QelEngineBase
