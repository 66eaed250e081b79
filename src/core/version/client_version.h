#pragma once

#include <string>

namespace Orvane::Core::ClientVersionUtils {

// "345" for the version 0.2.345 of the build settings: what the compatibility check sends to the backend.
std::string GetBuildVersion();
// Throws FormatException when that is not a whole number.
int GetBuildVersionInt();

// Whether the real online services are used: a build setting.
bool IsSignedBuild();

} // namespace Orvane::Core::ClientVersionUtils
