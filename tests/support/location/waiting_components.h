#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

// What waits for an input that never came, as "Class on Object (lacks A, B)", below the objects of every loaded scene:
// injected components that are switched on and in a group, or want one, and were never given what they need.
std::vector<std::string> WaitingComponents();
// The same below one object.
std::vector<std::string> WaitingComponents(const SceneObject& root);

} // namespace Orvane::Testing
