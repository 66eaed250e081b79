#pragma once

#include "platform/base/math/vector.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace Orvane::Client::Common {

// The settings with which a location's terrain was turned into mesh patches. The conversion happens when the
// location is built; in the game only the patch counts and the layer tiling are read.
class TerrainToMesh final : public Component {
public:
    int PatchCountX() const { return patchCountX; }
    int PatchCountZ() const { return patchCountZ; }

    // A terrain layer's tiling for a mesh that spans the whole terrain: (size x / tile x, size z / tile y, offset x /
    // 2, offset y / 2).
    static Vector4 GetTerrainLayerScaleAndOffset(const Vector3& terrainSize, const Vector2& tileSize,
                                                 const Vector2& tileOffset);

private:
    int patchCountX = 64;
    int patchCountZ = 64;
    Ref<Render::Texture> aoTexture;
    bool useControlTextureWithBorders = true;
    int patchBorderPixelsCount = 1;
    float optimizeQuality = 0.3f;
    bool optimizeMeshesWithHeightDifference = true;
    float detalizationHeightThreshold = 1;
    int detalizationForBigHeightDifference = 1;
    float uvOffset = 0.0015f;
    bool allowSplitCorners = true;
    float maxBlackHoleAlphaToFix = 0;
    bool drawPatchesBorderLines = false;

    ORVANE_FIELDS(patchCountX, patchCountZ, aoTexture, useControlTextureWithBorders, patchBorderPixelsCount,
                  optimizeQuality, optimizeMeshesWithHeightDifference, detalizationHeightThreshold,
                  detalizationForBigHeightDifference, uvOffset, allowSplitCorners, maxBlackHoleAlphaToFix,
                  drawPatchesBorderLines)
};

} // namespace Orvane::Client::Common
