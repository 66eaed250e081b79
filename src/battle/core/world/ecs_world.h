#pragma once

#include "core/container/data.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {

// The world of the battle, for scene code. It is defined in the battle group until the battle is left.
class EcsWorld final : public Data {
public:
    explicit EcsWorld(Ref<Ecs::World> world) : value(std::move(world)) {}

    bool IsCreated() const { return value && value->IsCreated(); }

    // Both throw InvalidOperationException once the world is disposed.
    Ecs::World& Value() const;
    Ecs::EntityManager& EntityManager() const { return Value(); }

private:
    Ref<Ecs::World> value;
};

} // namespace Orvane::Battle
