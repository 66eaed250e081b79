#pragma once

#include "platform/scene/scene_object.h"

namespace Orvane::Rules {
struct LocationEntry;
} // namespace Orvane::Rules

namespace Orvane::Testing {

// Of a location's scene, only what its units walk on: the floors and walls of its navigation, which join the mesh of
// the process as the client's do, and which no load removes. A client of this process that stands in the location lays
// the same pieces. The caller destroys the object once the location's world is gone.
Handle<SceneObject> LayTheGroundOf(const Rules::LocationEntry& location);

} // namespace Orvane::Testing
