#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"

namespace Orvane::Battle {

// Hands the client's clock to the battle world, whose systems find it as the singleton Ref<Core::ITimeProvider>.
class TimeProviderAuthoring final : public ObjectComponent {
    void Init() override {
        Ecs::EntityManager& entities = world->EntityManager();
        entities.SetName(entities.CreateEntityWith(timeProvider.Lock()), "TimeProvider");
    }

    Need<EcsWorld> world;
    Need<Core::ITimeProvider> timeProvider;

    ORVANE_FIELDS(world, timeProvider)
};

} // namespace Orvane::Battle
