#pragma once

#include "asset_build/converter.h"

namespace Orvane::AssetBuild {

// Makes NAME.wav of each sound in a .sounds file, whose format is in docs/audio.md.
std::vector<MadeFile> ConvertSounds(const Path& source);

} // namespace Orvane::AssetBuild
