#pragma once

#include "platform/scene/scene_object.h"

namespace Orvane::Core {

// Puts a copy of a blueprint below its object in its first frame.
class BlueprintLinker final : public Component {
    void OnFirstFrame() override;

    Handle<SceneObject> blueprint;

    ORVANE_FIELDS(blueprint)
};

// Marks an object whose transform is not meant to move.
class FreezeTransform final : public Component {};

} // namespace Orvane::Core
