#pragma once

#include "battle/core/spawning/spawn_allowed.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/modifiers/systems/effect_strategies.h"
#include "core/container/object_component.h"
#include "model/locations/current_location_data.h"
#include "rules/locations/location_modifier_registries.h"

namespace Orvane::Battle {

// Rolls the modifiers that act inside the battle, where the world is computed. The other members receive the outcome.
class LocationModifierEffectAuthoring final : public ObjectComponent {
public:
    // The modifiers of the location that act inside the battle.
    static std::vector<LocationModifierEffect> SelectEffects(const Model::ILocationDataProvider& location,
                                                             Rules::ILocationModifierProvider& modifiers,
                                                             const Rules::LocationModifierRegistry& registry);
    // Rolls them into the world's source of location effects, which is not made when none of them acts.
    static void Lay(Ecs::World& world, const std::vector<LocationModifierEffect>& effects);

private:
    void Init() override;

    Need<EcsWorld> world;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Rules::ILocationModifierProvider> locationModifierProvider;
    Need<Rules::LocationModifierRegistry> locationModifierRegistry;
    Need<SpawnAllowed> spawnAllowed;

    ORVANE_FIELDS(world, locationDataProvider, locationModifierProvider, locationModifierRegistry, spawnAllowed)
};

} // namespace Orvane::Battle
