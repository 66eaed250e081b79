#pragma once

#include <string>
#include <vector>

#include "asset_build/model/shapes.h"
#include "platform/base/math/color.h"

namespace Orvane::AssetBuild {

struct PaintedFace {
    // From the bone that carries it.
    Face Corners;
    Color Paint;
    bool Glows = false;
};

// Bones rest without rotation, and a parent comes before its children.
struct Bone {
    std::string Name;
    int Parent = -1;
    Vector3 Offset{0};
    std::vector<PaintedFace> Faces;
};

enum class Rigging {
    // Each bone is an object with a mesh of its own.
    Rigid,
    // One mesh that the bones move.
    Skinned,
    // A piece of a body that is put together in the game. The whole part of a bone's x scale is its number.
    Part,
};

// A model as its description leaves it. The first bone is the model itself, and has its name.
struct Sculpture {
    Rigging Rig = Rigging::Rigid;
    std::vector<Bone> Bones;
    // What a figure carries is drawn as the figures are, so that it hides them where it covers them, also from their
    // silhouette behind walls.
    bool DrawnAsFigure = false;
};

} // namespace Orvane::AssetBuild
