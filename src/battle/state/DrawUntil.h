#pragma once

#include "engine/base/Random.h"

struct DrawResult {
    int value;
    bool isForced;  ///< It is the last draw, which stands whatever it is.
};

/// Draws from [min, max) until `accepts` takes a value, a hundred times at most.
template <class Accepts>
DrawResult DrawUntil(int min, int max, Accepts accepts) {
    constexpr int kMostDraws = 100;
    for (int draw = 1; draw < kMostDraws; ++draw) {
        const int value = engine::Random::Shared().Range(min, max);
        if (accepts(value)) return {value, false};
    }
    return {engine::Random::Shared().Range(min, max), true};
}
