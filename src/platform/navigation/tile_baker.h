#pragma once

#include <compare>
#include <span>

#include "platform/navigation/geometry.h"

class dtNavMesh;

namespace Orvane::Navigation {

// A square of the fixed grid in which the mesh is baked, each from only what reaches into it.
struct Tile {
    int X = 0;
    int Z = 0;

    // The tiles that something of this extent has a bearing on.
    static std::vector<Tile> Around(const Bounds& extent);

    auto operator<=>(const Tile&) const = default;
};

// Sets an empty mesh up for the grid.
void InitializeTiles(dtNavMesh& mesh);

// Replaces a tile of the mesh. Every polygon id of the old one becomes invalid.
void BakeTile(dtNavMesh& mesh, Tile tile, std::span<const Ground* const> grounds,
              std::span<const Barrier* const> barriers);

} // namespace Orvane::Navigation
