/*
 * Keeps the walkable mesh in step with its pieces, but lazily. Adding or removing a piece only
 * records it under the tiles that it touches and marks those stale; baking then rebuilds each
 * stale tile from the pieces still listed there. Search bakes first whenever a tile is stale, so a
 * question is put to the pieces as they are now.
 */
#include "platform/navigation/mesh.h"

#include <DetourNavMeshQuery.h>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Navigation {

namespace {

constexpr int MaxSearchNodes = 4096;

struct DefaultMesh {
    Ref<Mesh> Value = MakeRef<Mesh>();
};

} // namespace

Mesh& Mesh::Default() {
    return *ProcessState::Get<DefaultMesh>().Value;
}

// The search keeps a pointer to the polygons. As it is declared after them, it is also destroyed
// before them.
Mesh::Mesh() : polygons(std::make_unique<dtNavMesh>()), search(std::make_unique<dtNavMeshQuery>()) {
    InitializeTiles(*polygons);
    search->init(polygons.get(), MaxSearchNodes);
}

Mesh::~Mesh() = default;

Mesh::PieceId Mesh::Add(Ground ground) {
    if (ground.Area < 0 || ground.Area >= AreaCount) {
        throw ArgumentOutOfRangeException("There is no navigation area {0}", ground.Area);
    }
    return AddPiece(std::move(ground));
}

Mesh::PieceId Mesh::Add(Barrier barrier) {
    return AddPiece(std::move(barrier));
}

std::vector<Tile> Mesh::TilesOf(const Piece& piece) {
    return Tile::Around(std::visit([](const auto& shape) { return shape.Extent(); }, piece));
}

Mesh::PieceId Mesh::AddPiece(Piece piece) {
    const PieceId id = ++lastPiece;
    for (const Tile tile : TilesOf(piece)) {
        piecesByTile[tile].insert(id);
        staleTiles.insert(tile);
    }
    pieces.emplace(id, std::move(piece));
    ++revision;
    return id;
}

void Mesh::Remove(PieceId piece) {
    // Extracting keeps the piece alive outside the map, as its shape is needed to work out its
    // tiles again.
    const auto removed = pieces.extract(piece);
    if (!removed) {
        return;
    }
    for (const Tile tile : TilesOf(removed.mapped())) {
        piecesByTile[tile].erase(piece);
        staleTiles.insert(tile);
    }
    ++revision;
}

void Mesh::Bake() {
    for (const Tile tile : std::exchange(staleTiles, {})) {
        Log::Guarded([&] { Bake(tile); });
    }
}

void Mesh::Bake(Tile tile) {
    std::vector<const Ground*> grounds;
    std::vector<const Barrier*> barriers;
    for (const PieceId id : piecesByTile[tile]) {
        const Piece& piece = pieces.at(id);
        if (const auto* ground = std::get_if<Ground>(&piece)) {
            grounds.push_back(ground);
        } else {
            barriers.push_back(&std::get<Barrier>(piece));
        }
    }
    if (grounds.empty() && barriers.empty()) {
        // Only the entry goes. The tile is still baked, with two empty lists, since it may hold
        // polygons from before.
        piecesByTile.erase(tile);
    }
    BakeTile(*polygons, tile, grounds, barriers);
}

dtNavMeshQuery& Mesh::Search() {
    if (!staleTiles.empty()) {
        Bake();
    }
    return *search;
}

} // namespace Orvane::Navigation
