#pragma once

#include "asset_build/converter.h"

namespace Orvane::AssetBuild {

// Makes NAME.glb of each model in a .models file, whose format is in docs/models.md.
std::vector<MadeFile> ConvertModels(const Path& source);

} // namespace Orvane::AssetBuild
