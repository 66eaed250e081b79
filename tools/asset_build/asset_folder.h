#pragma once

#include "platform/base/file.h"

namespace Orvane::AssetBuild {

// Fills `target` with what the descriptions under `sources` make, and with a link to every other file. The folder is
// built beside `target` and put in its place once whole, so that a build that fails or is stopped leaves the last
// whole folder where it was, and a game started meanwhile never finds part of one.
void BuildAssetFolder(const Path& sources, const Path& target);

} // namespace Orvane::AssetBuild
