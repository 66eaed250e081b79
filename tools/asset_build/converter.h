#pragma once

#include <string>
#include <vector>

#include "platform/base/file.h"

namespace Orvane::AssetBuild {

// A file made from a description. It is put in the folder of that description.
struct MadeFile {
    std::string Name;
    std::string Bytes;
};

// Turns the description at `source` into files that the game can load. A mistake throws, with file and line.
using Converter = std::vector<MadeFile> (*)(const Path& source);

} // namespace Orvane::AssetBuild
