#pragma once

#include <cstdint>

namespace engine {

class Data;
class LoadContext;

/// One bit for each layer. Data gives a number (-1 is all), or a list of layers by name or number.
struct LayerMask {
    uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> (layer & 31) & 1u) != 0; }
    void ReadData(const Data& data, LoadContext& context);
};

}  // namespace engine
