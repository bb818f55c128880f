#pragma once

#include <algorithm>
#include <concepts>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Texts in the order of their UTF-16 units. That is the order of their UTF-8 bytes, except that a character
/// above U+FFFF, a pair of units from D800 to DFFF, goes before one from U+E000 to U+FFFF, whose lead byte is
/// 0xEE or 0xEF. Where two texts first differ, both are at a character's start, or inside characters of the
/// same lead byte, so the first differing byte decides; bytes that are no UTF-8 still get a total order.
inline int CompareByUtf16Units(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inA == a.end() || inB == b.end()) return (inA != a.end()) - (inB != b.end());
    const auto rank = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
    };
    return rank(*inA) < rank(*inB) ? -1 : 1;
}

/// The elements' own order, as a three-way comparison. Throws for a type that has none.
struct DefaultComparison {
    template <class T>
    int operator()(const T& a, const T& b) const {
        if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
            return CompareByUtf16Units(a, b);
        } else if constexpr (requires { a < b; }) {
            return a < b ? -1 : b < a ? 1 : 0;
        } else {
            throw std::invalid_argument("the elements have no order of their own");
        }
    }
};

/// Sorts by a comparison that is negative when its first argument goes first. One that throws leaves the
/// items as they were, and one that contradicts itself still loses none: only indexes are merged.
template <class Items, class Comparison>
void SafeSort(Items& items, const Comparison& comparison) {
    const size_t count = std::size(items);
    std::vector<size_t> order(count), merged(count);
    std::iota(order.begin(), order.end(), 0);
    const auto goesFirst = [&](size_t a, size_t b) { return comparison(items[a], items[b]) < 0; };
    for (size_t run = 1; run < count; run *= 2) {
        const auto at = [&](size_t index) { return order.begin() + std::min(index, count); };
        for (size_t i = 0; i < count; i += 2 * run) {
            std::merge(at(i), at(i + run), at(i + run), at(i + 2 * run), merged.begin() + i, goesFirst);
        }
        order.swap(merged);
    }

    std::vector<std::ranges::range_value_t<Items>> sorted;
    sorted.reserve(count);
    for (const size_t index : order) sorted.push_back(std::move(items[index]));
    std::move(sorted.begin(), sorted.end(), std::begin(items));
}
