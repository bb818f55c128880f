/*
 * Searches, fills, reverses and sorts contiguous containers by int index. Slice holds the bounds
 * check for the forms that take a range; the shorter overloads fill in the missing start or count
 * and forward to the fullest one. The value searches wrap equality in a predicate and use the
 * index searches, as do Find and FindLast. A second namespace lets an absent collection be read as
 * an empty one.
 */
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "util/collections/SafeSort.h"

/// Operations on any contiguous container. An index is -1 when nothing matches; a range that leaves the array
/// throws.
namespace ArrayExtensions {

template <class Array>
using Element = std::ranges::range_value_t<Array>;

template <class Array>
int Length(const Array& self) {
    return static_cast<int>(std::size(self));
}

template <class Array>
auto Slice(Array& self, int index, int length) {
    // Subtracting `index` instead of adding `length` to it keeps large arguments from overflowing.
    // Of 5 elements, index 3 allows lengths 0 to 2, and index 5 allows only length 0.
    if (index < 0 || length < 0 || length > Length(self) - index)
        throw std::out_of_range("range outside the array");
    return std::span(std::data(self) + index, length);
}

template <class Array>
void Clear(Array& self, int index, int length) {
    // Elements are overwritten with their default value; the container keeps its size.
    std::ranges::fill(Slice(self, index, length), Element<Array>{});
}
template <class Array>
void Clear(Array& self) {
    Clear(self, 0, Length(self));
}

template <class Array>
void Reverse(Array& self, int index, int length) {
    std::ranges::reverse(Slice(self, index, length));
}
template <class Array>
void Reverse(Array& self) {
    std::ranges::reverse(self);
}

template <class Array, class Match>
int FindIndex(const Array& self, int startIndex, int count, const Match& match) {
    const auto range = Slice(self, startIndex, count);
    const auto found = std::ranges::find_if(range, match);
    // The offset found is relative to the slice: with `startIndex` 2, a match at offset 1 is
    // element 3.
    return found == range.end() ? -1 : startIndex + static_cast<int>(found - range.begin());
}
template <class Array, class Match>
int FindIndex(const Array& self, int startIndex, const Match& match) {
    // A start equal to the length searches nothing and gives -1; one beyond it makes the count
    // negative, and Slice throws.
    return FindIndex(self, startIndex, Length(self) - startIndex, match);
}
template <class Array, class Match>
int FindIndex(const Array& self, const Match& match) {
    return FindIndex(self, 0, match);
}

/// Searches backward from `startIndex`.
template <class Array, class Match>
int FindLastIndex(const Array& self, int startIndex, int count, const Match& match) {
    // The range ends at `startIndex`: start 4 and count 3 cover elements 2 to 4, and a match one
    // step back from the end is 4 - 1 = 3.
    const auto range = Slice(self, startIndex - count + 1, count);
    const auto found = std::find_if(range.rbegin(), range.rend(), match);
    return found == range.rend() ? -1 : startIndex - static_cast<int>(found - range.rbegin());
}
template <class Array, class Match>
int FindLastIndex(const Array& self, int startIndex, const Match& match) {
    return FindLastIndex(self, startIndex, startIndex + 1, match);
}
template <class Array, class Match>
int FindLastIndex(const Array& self, const Match& match) {
    // For an empty array this passes start -1, which becomes count 0 and slice index 0, so the
    // result is -1 and nothing is thrown.
    return FindLastIndex(self, Length(self) - 1, match);
}

/// `range` is nothing, a start index, or a start index and a count.
template <class Array, std::same_as<int>... Range>
int IndexOf(const Array& self, const Element<Array>& value, Range... range) {
    // The number of ints passed picks the FindIndex overload.
    return FindIndex(self, range..., [&value](const auto& element) { return element == value; });
}
template <class Array, std::same_as<int>... Range>
int LastIndexOf(const Array& self, const Element<Array>& value, Range... range) {
    return FindLastIndex(self, range..., [&value](const auto& element) { return element == value; });
}

template <class Array>
std::span<const Element<Array>> AsReadOnly(const Array& self) {
    // A view, not a copy: it must not outlive the container's storage.
    return self;
}

template <class Array, class Match>
bool Exists(const Array& self, const Match& match) {
    return std::ranges::any_of(self, match);
}

template <class Array, class Match>
bool TrueForAll(const Array& self, const Match& match) {
    // True for an empty array, where Exists gives false.
    return std::ranges::all_of(self, match);
}

/// These two give the default value when nothing matches.
template <class Array, class Match>
Element<Array> Find(const Array& self, const Match& match) {
    const int index = FindIndex(self, match);
    // A default result may also be a real element; where that matters, use FindIndex.
    return index < 0 ? Element<Array>{} : self[index];
}
template <class Array, class Match>
Element<Array> FindLast(const Array& self, const Match& match) {
    const int index = FindLastIndex(self, match);
    return index < 0 ? Element<Array>{} : self[index];
}

template <class Array, class Match>
std::vector<Element<Array>> FindAll(const Array& self, const Match& match) {
    std::vector<Element<Array>> found;
    std::ranges::copy_if(self, std::back_inserter(found), match);
    return found;
}

/// `action` takes an element, or an element and its index.
template <class Array, class Action>
void ForEach(Array& self, const Action& action) {
    // The length is read again on each pass, so elements that `action` appends are visited too.
    for (int i = 0; i < Length(self); ++i) {
        // An action that can be called both ways gets the index.
        if constexpr (requires { action(self[i], i); }) {
            action(self[i], i);
        } else {
            action(self[i]);
        }
    }
}

template <class Array>
int GetMatchCount(const Array& self, const std::function<bool(const Element<Array>&)>& match) {
    // An empty function counts nothing instead of throwing when called.
    return match ? static_cast<int>(std::ranges::count_if(self, match)) : 0;
}

template <class Array, class Comparison = DefaultComparison>
void Sort(Array& self, const Comparison& comparison = {}) {
    // Elements that compare equal keep their order.
    SafeSort(self, comparison);
}

}  // namespace ArrayExtensions

namespace IEnumerableExtensions {

template <class Collection>
const Collection& OrEmptyIfNull(const Collection* collection) {
    // One static object for each collection type, so the reference returned for null stays valid
    // after the call.
    static const Collection empty;
    return collection ? *collection : empty;
}

template <class Collection>
const Collection& OrEmptyIfNull(const std::optional<Collection>& collection) {
    // The result refers into the optional, which must outlive it.
    return OrEmptyIfNull(collection ? &*collection : nullptr);
}

}  // namespace IEnumerableExtensions
