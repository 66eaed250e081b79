#pragma once

#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// On a final chest whose object is being loaded.
struct FinalContainerVisualLoadRequest {};

// On a final chest that has its object.
struct FinalContainerVisualTag {};

struct FinalContainerRootReference {
    Handle<SceneObject> Root;
};

} // namespace Orvane::Battle
