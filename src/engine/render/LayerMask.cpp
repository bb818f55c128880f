/*
 * Turns data into layer bits, from one number or a list.
 */
#include "engine/render/LayerMask.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneNode.h"

namespace engine {

void LayerMask::ReadData(const Data& data, LoadContext&) {
    if (data.IsScalar()) {
        bits = static_cast<uint32_t>(data.Integer());
        return;
    }
    // Clears the all-ones default, so layers 0 and 3 give 1 | 8 = 9 and an empty list gives none.
    bits = 0;
    for (const Data& item : data.Items()) {
        const int layer = ParseNumber<int>(item.Text()).value_or(LayerByName(item.Text()));
        if (layer < 0 || layer > 31) item.Fail("there is no layer \"" + item.Text() + "\"");
        bits |= 1u << layer;
    }
}

}  // namespace engine
