#pragma once

#include <string>
#include <vector>

#include "location_build/location_layout.h"
#include "platform/base/file.h"

namespace Orvane::LocationBuild {

// A text made from a location's source, named by its path below the content folder.
struct MadeFile {
    Path Name;
    std::string Text;
};

// locations/NAME.scene, with the ground, walls and props, and the boxes of the navigation mesh.
MadeFile WriteScene(const LocationLayout& layout);
// locations/NAME_logic.blueprint: the rooms' gates, the parts' doors, the exits and the transitions.
MadeFile WriteLogic(const LocationLayout& layout);
// locations/NAME_minimap.svg, the ground seen from above with the far end at the top.
MadeFile WriteMinimap(const LocationLayout& layout);
// configuration/locations/NAME.json and configuration/globalmap/NAME.json.
std::vector<MadeFile> WriteEntries(const LocationLayout& layout);

// All of them.
std::vector<MadeFile> MakeLocationFiles(const LocationSource& source);

// "2", "-0.5": as short as it reads back, and never "-0".
std::string NumberText(float value);
std::string VectorText(const Vector3& value);

} // namespace Orvane::LocationBuild
