/*
 * Creates the entity that holds InterruptForce when the component starts, and rewrites that entity
 * whenever a new threshold is set.
 */
#pragma once

#include "battle/client/input/player_input.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "platform/base/math/scalar.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Sets how hard the stick must be pushed to break off an action.
class InterruptForceAuthoring final : public ObjectComponent {
public:
    // The field keeps the value as given and the entity gets it clamped: 1.4 is stored as 1.4 but
    // acts as 1. Without a live world and entity only the field changes, and Init passes on what
    // was set before it.
    void SetValue(float newValue) {
        interruptForceValue = newValue;
        if (world && world->IsCreated() && world->Value().Exists(interruptEntity)) {
            world->Value().Set(interruptEntity, InterruptForce{Clamp(newValue, 0.0f, 1.0f)});
        }
    }

private:
    void Init() override {
        interruptEntity = world->Value().CreateEntityWith(InterruptForce{});
        world->Value().SetName(interruptEntity, "InterruptForce");
        SetValue(interruptForceValue);
    }

    Ecs::Entity interruptEntity;

    Need<EcsWorld> world;
    float interruptForceValue = 0.8f;

    ORVANE_FIELDS(world, interruptForceValue)
};

} // namespace Orvane::Battle
