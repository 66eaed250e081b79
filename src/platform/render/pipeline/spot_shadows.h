#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Orvane::Render {

// Soft dark discs on the ground, all drawn in one call.
class SpotShadows {
public:
    SpotShadows();

    void Clear() { spots.clear(); }
    void Add(const Vector3& center, float radius) { spots.emplace_back(center, radius); }
    void Submit(DrawList& list);

private:
    std::vector<Vector4> spots;
    Mesh mesh;
    Material material;
};

} // namespace Orvane::Render
