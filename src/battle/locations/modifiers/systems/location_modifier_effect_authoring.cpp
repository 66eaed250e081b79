/*
 * Lays the location's modifiers into the battle world once, when the component is initialised.
 * Init picks the modifiers whose parameters are meant for the battle, and Lay passes the whole
 * list to one strategy per type. The strategies work in turn on one shared context, so they record
 * into the same command buffer, chain from the same source and draw from the same random
 * generator.
 */
#include "battle/locations/modifiers/systems/location_modifier_effect_authoring.h"

#include "battle/core/replication/replica.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "core/random/random_utils.h"

namespace Orvane::Battle {

void LocationModifierEffectAuthoring::Init() {
    Lay(world->Value(), SelectEffects(*locationDataProvider, *locationModifierProvider, *locationModifierRegistry));
}

void LocationModifierEffectAuthoring::Lay(Ecs::World& world, const std::vector<LocationModifierEffect>& effects) {
    if (effects.empty()) {
        return;
    }
    Ecs::CommandBuffer& commands = world.Commands(Ecs::Sync::EndOfSimulation);
    const Ecs::Entity source = LocationEffectSourceUtils::CreateLocationEffectSource(commands);
    commands.Add<Self>(source);

    // Each type has one turn, at the place of its first modifier.
    LocationEffectContext context{world, commands, source, Core::RandomUtils::CreateFromDateTime()};
    // With effects of types A, B and A, the first A gives its strategy the whole list, from which
    // it takes both of its own; the second A finds that strategy already in the set and is passed
    // over. Without the set its modifiers would be laid twice.
    OrderedSet<const ILocationModifierEffectStrategy*> served;
    for (const LocationModifierEffect& effect : effects) {
        const auto* strategy = LocationModifierEffectStrategyFactory::GetStrategy(effect);
        if (strategy && served.Add(strategy)) {
            strategy->Process(context, effects);
        }
    }
    // The source was recorded before anyone knew whether an effect would come of it. Destroying it
    // goes into the same buffer, after its creation, so both are played back in order and nothing
    // stays behind.
    if (!context.HasAnyEffect) {
        commands.DestroyEntity(source);
    }
}

std::vector<LocationModifierEffect>
LocationModifierEffectAuthoring::SelectEffects(const Model::ILocationDataProvider& location,
                                               Rules::ILocationModifierProvider& modifiers,
                                               const Rules::LocationModifierRegistry& registry) {
    // Unlike the rooms, effects go by the tier and rank of the match.
    const Rules::LocationModifierAttributes attributes{location.Id, location.LocationTier, location.LocationRank,
                                                       location.CreationTime};

    std::vector<LocationModifierEffect> effects;
    for (const auto& modifier : modifiers.GetPossibleModifiers(attributes)) {
        const auto& parameters = registry.GetOrDefault(modifier.LocationModifierId).Parameters;
        // Modifiers with parameters of another kind are left out here. The chance is not rolled
        // yet: it travels on inside the modifier.
        if (parameters.As<Rules::ILocationModifierEffectParameters>()) {
            effects.push_back({AnyOf<Rules::ILocationModifierEffectParameters>(parameters.AsValue()), modifier});
        }
    }
    return effects;
}

} // namespace Orvane::Battle
