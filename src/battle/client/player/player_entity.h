#pragma once

#include <optional>

#include "core/container/data.h"
#include "platform/ecs/component.h"

namespace Orvane::Ecs {
class EntityManager;
}

namespace Orvane::Battle {

class EcsWorld;

// The local player's unit. It is defined in the game group once that exists.
class PlayerEntity final : public Data {
public:
    explicit PlayerEntity(Ecs::Entity unit) : Value(unit) {}

    const Ecs::Entity Value;
};

// In the battle group: the component that keeps this part of the player's unit up to date is ready.
class PlayerClassInitialized final : public SingletonData<PlayerClassInitialized> {};
class PlayerPresetInitialized final : public SingletonData<PlayerPresetInitialized> {};
class PlayerStateInitialized final : public SingletonData<PlayerStateInitialized> {};

namespace PlayerAuthoringUtils {

// The unit under local control. Nothing before it has spawned, or once the world is disposed.
std::optional<Ecs::Entity> TryGetPlayerEntity(const EcsWorld& world);
std::optional<Ecs::Entity> TryGetPlayerEntity(const Ecs::EntityManager& entities);

} // namespace PlayerAuthoringUtils

} // namespace Orvane::Battle
