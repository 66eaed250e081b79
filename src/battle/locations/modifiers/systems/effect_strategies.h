#pragma once

#include "platform/ecs/world.h"
#include "rules/locations/location_modifier_parameters.h"
#include "rules/locations/modifiers/location_modifier_provider.h"

namespace Orvane::Battle {

// A selected modifier that acts inside the battle.
struct LocationModifierEffect {
    AnyOf<Rules::ILocationModifierEffectParameters> Parameters;
    Rules::LocationModifierIdToChance Modifier;
};

// What the strategies share while the battle is set up.
struct LocationEffectContext {
    Ecs::World& World;
    Ecs::CommandBuffer& Commands;
    // Deferred; the source of every chain that is started.
    Ecs::Entity Source;
    XorshiftRandom Random;
    // While this is false, the source is not needed.
    bool HasAnyEffect = false;
};

// Puts the modifiers of one type into the world.
class ILocationModifierEffectStrategy {
public:
    virtual ~ILocationModifierEffectStrategy() = default;

    virtual bool CanHandle(const LocationModifierEffect& effect) const = 0;
    // Takes those of the effects that it can handle, in their order.
    virtual void Process(LocationEffectContext& context, std::span<const LocationModifierEffect> effects) const = 0;
};

namespace LocationModifierEffectStrategyFactory {

// Null when there is none.
const ILocationModifierEffectStrategy* GetStrategy(const LocationModifierEffect& effect);

} // namespace LocationModifierEffectStrategyFactory

} // namespace Orvane::Battle
