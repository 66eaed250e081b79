#include "platform/navigation/tile_baker.h"

#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/base/exception.h"

namespace Orvane::Navigation {

namespace {

constexpr float CellSize = 0.15f;
constexpr float CellHeight = 0.05f;
// Small, because a search measures from the middle of one polygon edge to the next and errs by the size of a polygon.
constexpr int TileCells = 32;
constexpr float TileSize = TileCells * CellSize;
// Off the round numbers that locations are laid out on, because a ray that runs exactly along a seam can be lost.
constexpr float GridOrigin = 0.0371f;

// The one kind of walker that the mesh is made for, in cells: 0.3 m from walls, 2 m tall, steps of 0.4 m.
constexpr int WalkerRadius = 2;
constexpr int WalkerHeight = 40;
constexpr int WalkerClimb = 8;
constexpr float MaxSlopeDegrees = 45;

// A tile sees this many cells of its neighbours, so that both agree about their seam.
constexpr int Border = WalkerRadius + 3;
constexpr float MaxEdgeErrorCells = 1.1f;
constexpr int MinRegionCells = 16;
constexpr int MergedRegionCells = 400;
constexpr int MaxTiles = 16384;
constexpr int MaxPolygonsPerTile = 256;

template <auto Free>
struct Freeing {
    void operator()(auto* value) const { Free(value); }
};

void Check(bool succeeded, Tile tile) {
    if (!succeeded) {
        throw InvalidOperationException("Navigation tile ({0}, {1}) could not be baked", tile.X, tile.Z);
    }
}

// Recast keeps area 0 for what cannot be walked on.
unsigned char ToRecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

// The steps from triangles to the polygons of one tile.
class TileBaker {
public:
    explicit TileBaker(Tile tile) : tile(tile) {}

    void Rasterize(std::span<const Ground* const> grounds) {
        Bounds extent = grounds.front()->Extent();
        for (const Ground* ground : grounds) {
            extent.Include(ground->Extent());
        }
        // Half a cell down, so that a floor at a round height falls in the middle of one whatever the rounding.
        const float bottom = (std::floor(extent.Min().y / CellHeight) - 1.5f) * CellHeight;
        const int cells = TileCells + 2 * Border;
        const Vector3 corner = Vector3(tile.X, 0, tile.Z) * TileSize + (GridOrigin - Border * CellSize);
        const Vector3 min(corner.x, bottom, corner.z);
        const Vector3 max(corner.x + cells * CellSize, extent.Max().y + 1, corner.z + cells * CellSize);

        const std::unique_ptr<rcHeightfield, Freeing<rcFreeHeightField>> solid(rcAllocHeightfield());
        Check(rcCreateHeightfield(&context, *solid, cells, cells, &min.x, &max.x, CellSize, CellHeight), tile);
        for (const Ground* ground : grounds) {
            for (std::size_t first = 0; first + 3 <= ground->Vertices.size(); first += 3) {
                const Vector3* vertex = &ground->Vertices[first];
                const Vector3 normal = Normalize(Cross(vertex[1] - vertex[0], vertex[2] - vertex[0]));
                const bool isWalkable = normal.y >= std::cos(ToRadians(MaxSlopeDegrees));
                rcRasterizeTriangle(&context, &vertex[0].x, &vertex[1].x, &vertex[2].x,
                                    isWalkable ? ToRecastArea(ground->Area) : RC_NULL_AREA, *solid, WalkerClimb);
            }
        }
        rcFilterLowHangingWalkableObstacles(&context, WalkerClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *solid);
        Check(rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *solid, *open), tile);
    }

    void Cut(const Barrier& barrier) {
        // Only cells whose centres are inside get marked, so a thin barrier is drawn a little wider than it is.
        std::vector<Vector3> outline;
        const std::size_t count = barrier.Outline.size();
        for (std::size_t corner = 0; corner < count; ++corner) {
            const Vector2 along = Normalize(barrier.Outline[(corner + 1) % count] - barrier.Outline[corner]);
            const Vector2 outwards(along.y, -along.x);
            outline.push_back(InSpace(barrier.Outline[corner] + (outwards - along) * (CellSize / 2)));
            outline.push_back(InSpace(barrier.Outline[(corner + 1) % count] + (outwards + along) * (CellSize / 2)));
        }
        // A barrier that hangs lower than a walker's head blocks the floor below it.
        const float bottom = barrier.Bottom - (WalkerHeight - 2) * CellHeight;
        rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()), bottom,
                             barrier.Top - CellHeight, RC_NULL_AREA, *open);
    }

    void MakePolygons() {
        const std::unique_ptr<rcContourSet, Freeing<rcFreeContourSet>> contours(rcAllocContourSet());
        Check(rcErodeWalkableArea(&context, WalkerRadius, *open) && rcBuildDistanceField(&context, *open) &&
                  rcBuildRegions(&context, *open, Border, MinRegionCells, MergedRegionCells) &&
                  rcBuildContours(&context, *open, MaxEdgeErrorCells, 0, *contours),
              tile);
        if (contours->nconts > 0) {
            Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                      rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * CellSize, CellHeight, *heights),
                  tile);
        }
    }

    void AddTo(dtNavMesh& mesh) {
        if (polygons->npolys == 0) {
            return;
        }
        for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
            polygons->flags[polygon] = static_cast<unsigned short>(1 << (polygons->areas[polygon] - ToRecastArea(0)));
        }
        LowerOntoGround();
        dtNavMeshCreateParams description = Describe();
        unsigned char* data = nullptr;
        int size = 0;
        Check(polygons->npolys <= MaxPolygonsPerTile && dtCreateNavMeshData(&description, &data, &size), tile);
        if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            Check(false, tile);
        }
    }

private:
    // Recast puts polygons on top of their cells and the height samples one cell above that, where units would float.
    void LowerOntoGround() {
        polygons->bmin[1] -= CellHeight / 2;
        for (int vertex = 0; vertex < heights->nverts; ++vertex) {
            heights->verts[vertex * 3 + 1] -= CellHeight * 1.5f;
        }
    }

    dtNavMeshCreateParams Describe() const {
        dtNavMeshCreateParams description{};
        description.verts = polygons->verts;
        description.vertCount = polygons->nverts;
        description.polys = polygons->polys;
        description.polyAreas = polygons->areas;
        description.polyFlags = polygons->flags;
        description.polyCount = polygons->npolys;
        description.nvp = polygons->nvp;
        description.detailMeshes = heights->meshes;
        description.detailVerts = heights->verts;
        description.detailVertsCount = heights->nverts;
        description.detailTris = heights->tris;
        description.detailTriCount = heights->ntris;
        description.walkableHeight = WalkerHeight * CellHeight;
        description.walkableRadius = WalkerRadius * CellSize;
        description.walkableClimb = WalkerClimb * CellHeight;
        description.tileX = tile.X;
        description.tileY = tile.Z;
        rcVcopy(description.bmin, polygons->bmin);
        rcVcopy(description.bmax, polygons->bmax);
        description.cs = CellSize;
        description.ch = CellHeight;
        return description;
    }

    Tile tile;
    rcContext context{false};
    std::unique_ptr<rcCompactHeightfield, Freeing<rcFreeCompactHeightfield>> open{rcAllocCompactHeightfield()};
    std::unique_ptr<rcPolyMesh, Freeing<rcFreePolyMesh>> polygons{rcAllocPolyMesh()};
    std::unique_ptr<rcPolyMeshDetail, Freeing<rcFreePolyMeshDetail>> heights{rcAllocPolyMeshDetail()};
};

} // namespace

std::vector<Tile> Tile::Around(const Bounds& extent) {
    if (!IsPlausible(extent.Min()) || !IsPlausible(extent.Max())) {
        throw ArgumentOutOfRangeException("Navigation geometry from {0} to {1} is out of reach", extent.Min(),
                                          extent.Max());
    }
    const float margin = (Border + 1) * CellSize;
    const Vector2Int first = glm::floor((OnPlane(extent.Min()) - margin - GridOrigin) / TileSize);
    const Vector2Int last = glm::floor((OnPlane(extent.Max()) + margin - GridOrigin) / TileSize);
    std::vector<Tile> tiles;
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            tiles.push_back({x, z});
        }
    }
    return tiles;
}

void InitializeTiles(dtNavMesh& mesh) {
    const dtNavMeshParams grid{{GridOrigin, 0, GridOrigin}, TileSize, TileSize, MaxTiles, MaxPolygonsPerTile};
    Check(dtStatusSucceed(mesh.init(&grid)), {});
}

void BakeTile(dtNavMesh& mesh, Tile tile, std::span<const Ground* const> grounds,
              std::span<const Barrier* const> barriers) {
    mesh.removeTile(mesh.getTileRefAt(tile.X, tile.Z, 0), nullptr, nullptr);
    if (grounds.empty()) {
        return;
    }
    TileBaker baker(tile);
    baker.Rasterize(grounds);
    for (const Barrier* barrier : barriers) {
        if (barrier->Outline.size() >= 2) {
            baker.Cut(*barrier);
        }
    }
    baker.MakePolygons();
    baker.AddTo(mesh);
}

} // namespace Orvane::Navigation
