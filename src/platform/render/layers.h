#pragma once

namespace Orvane::Render {

// A layer mask has bit n set for the objects of layer n.
constexpr int AllLayers = -1;

constexpr bool HasLayer(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1) != 0;
}

} // namespace Orvane::Render
