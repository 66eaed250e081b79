#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/base/object.h"
#include "platform/navigation/tile_baker.h"

class dtNavMeshQuery;

namespace Orvane::Navigation {

// Where units can walk: the ground, less the barriers and a margin round them. Pieces come and go at any time, and the
// tiles that they touch are baked again before the next question. Questions are asked through a MeshQuery.
class Mesh final : public virtual Object {
public:
    using PieceId = std::uint32_t;

    // The mesh of the loaded scenes, which their floors and obstacles put themselves into.
    static Mesh& Default();

    Mesh();
    ~Mesh() override;

    // An id is never 0.
    PieceId Add(Ground ground);
    PieceId Add(Barrier barrier);
    // Does nothing for an id that is not there.
    void Remove(PieceId piece);

    // Does the outstanding work now, behind a loading screen, rather than at the next question.
    void Bake();

    // Changes whenever the mesh does. Polygon ids of an earlier revision may be invalid.
    std::uint32_t Revision() const { return revision; }

private:
    friend class MeshQuery;

    using Piece = std::variant<Ground, Barrier>;

    static std::vector<Tile> TilesOf(const Piece& piece);
    PieceId AddPiece(Piece piece);
    void Bake(Tile tile);
    dtNavMeshQuery& Search();

    std::map<PieceId, Piece> pieces;
    std::map<Tile, std::set<PieceId>> piecesByTile;
    std::set<Tile> staleTiles;
    PieceId lastPiece = 0;
    std::uint32_t revision = 1;
    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> search;
};

} // namespace Orvane::Navigation
