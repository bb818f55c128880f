#pragma once

#include "engine/base/Random.h"

/// Draws an index below `count`. In place of `previous` it gives the one after it.
inline int DrawAnother(int count, int previous) {
    const int index = engine::Random::Shared().Range(0, count);
    return index == previous ? (index + 1) % count : index;
}
