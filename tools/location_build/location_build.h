#pragma once

#include <string>
#include <vector>

#include "location_build/location_files.h"

namespace Orvane::LocationBuild {

// Reads every CONTENT/locations/NAME.location and makes its files, named below CONTENT.
std::vector<MadeFile> BuildLocations(const Path& content);

// The files among `made` that CONTENT does not hold as they are made, by name below CONTENT.
std::vector<std::string> FindStaleFiles(const Path& content, const std::vector<MadeFile>& made);

} // namespace Orvane::LocationBuild
