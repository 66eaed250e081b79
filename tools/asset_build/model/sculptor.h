#pragma once

#include <map>
#include <string>

#include "asset_build/model/sculpture.h"
#include "platform/base/outline.h"

namespace Orvane::AssetBuild {

// What a file and those it includes have named.
struct Library {
    std::map<std::string, Color> Colors;
    std::map<std::string, Outline> Patterns;
};

// Carries out the lines under `description`.
Sculpture Sculpt(std::string name, Rigging rig, Outline& description, const Library& library);

} // namespace Orvane::AssetBuild
