/*
 * Guards the battle's world, so that scene code gets an exception instead of a missing or disposed
 * world.
 */
#include "battle/core/world/ecs_world.h"

#include "platform/base/exception.h"

namespace Orvane::Battle {

Ecs::World& EcsWorld::Value() const {
    if (!IsCreated()) {
        throw InvalidOperationException("ECS World is not created");
    }
    return *value;
}

} // namespace Orvane::Battle
