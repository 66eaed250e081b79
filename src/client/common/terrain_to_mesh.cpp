/*
 * Works out how often a layer's texture repeats across a terrain.
 */
#include "client/common/terrain_to_mesh.h"

namespace Orvane::Client::Common {

Vector4 TerrainToMesh::GetTerrainLayerScaleAndOffset(const Vector3& terrainSize, const Vector2& tileSize,
                                                     const Vector2& tileOffset) {
    // A terrain of 200 by 100 with tiles of 10 by 5 gives 20 and 20; neither tile side may be 0.
    return {terrainSize.x / tileSize.x, terrainSize.z / tileSize.y, tileOffset.x * 0.5f, tileOffset.y * 0.5f};
}

} // namespace Orvane::Client::Common
