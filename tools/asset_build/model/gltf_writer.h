#pragma once

#include <string>

#include "asset_build/model/sculpture.h"

namespace Orvane::AssetBuild {

// The bytes of a binary glTF file: flat faces with their colours in the vertices, and a second material for what glows.
std::string WriteGlb(const Sculpture& sculpture);

} // namespace Orvane::AssetBuild
