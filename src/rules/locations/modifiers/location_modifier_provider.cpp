/*
 * Builds the list of modifiers that may act in a location, each with its chance. The ids of all
 * sources are joined, each gets the chance for the location's rank, and then the modifiers that
 * scale chances are rolled and applied to the whole list. Since that step is random, two calls
 * with equal attributes can give different chances.
 */
#include "rules/locations/modifiers/location_modifier_provider.h"

#include "rules/locations/location_modifier_registries.h"

namespace Orvane::Rules {

LocationModifierList ILocationModifierProvider::GetPossibleModifiers(const LocationModifierAttributes& attributes) {
    LocationModifierList modifiers = GetModifiers(attributes);
    // Written as a negation so that a chance that is not a number is dropped too, along with 0 and
    // negative ones. A chance that was scaled down to 0 also goes here.
    std::erase_if(modifiers, [](const LocationModifierIdToChance& modifier) { return !(modifier.Chance > 0); });
    return modifiers;
}

LocationModifierTriggerChanceMultiplier::LocationModifierTriggerChanceMultiplier(Ref<LocationModifierRegistry> registry)
    : locationModifierRegistry(std::move(registry)) {}

LocationModifierTriggerChanceMultiplier::~LocationModifierTriggerChanceMultiplier() = default;

void LocationModifierTriggerChanceMultiplier::Modify(LocationModifierList& modifiers, std::uint16_t locationRank) {
    // All are rolled before any chance is scaled, so that multipliers do not help each other.
    std::vector<const Multiplier*> triggered;
    for (const LocationModifierIdToChance& modifier : modifiers) {
        const auto* multiplier = locationModifierRegistry->FindParameters<Multiplier>(modifier.LocationModifierId);
        // Modifiers of other types are not rolled here and use up no draw. A multiplier listed
        // twice is rolled twice and can count twice.
        if (multiplier && modifier.Roll(random)) {
            triggered.push_back(multiplier);
        }
    }
    for (const Multiplier* multiplier : triggered) {
        for (LocationModifierIdToChance& modifier : modifiers) {
            if (IsTarget(*multiplier, modifier.LocationModifierId)) {
                // Multipliers combine by product and nothing caps the result: a chance of 0.4
                // under multipliers 2 and 1.5 becomes 1.2. A multiplier may scale its own entry,
                // but its roll is already done.
                modifier.Chance *= multiplier->GetByRank(locationRank);
            }
        }
    }
}

bool LocationModifierTriggerChanceMultiplier::IsTarget(const Multiplier& multiplier,
                                                       Core::LocationModifierId id) const {
    const LocationModifierEntry* entry = locationModifierRegistry->TryGet(id);
    const auto isScaled = [&](Core::LocationModifierGroupId group) { return Contains(multiplier.GroupIds, group); };
    // One shared group is enough. A modifier without groups is reached just by a multiplier that
    // names none, and an unknown id by no multiplier.
    return entry && (multiplier.GroupIds.empty() || FindFirst(entry->GroupIds, isScaled));
}

LocationModifierProvider::LocationModifierProvider(Ref<LocationModifierRegistry> registry,
                                                   Ref<LocationModifierTriggerChanceMultiplier> multiplier,
                                                   std::vector<Ref<ILocationModifierBySourceProvider>> providers)
    : locationModifierRegistry(std::move(registry)),
      locationModifierTriggerChanceMultiplier(std::move(multiplier)),
      providers(std::move(providers)) {}

LocationModifierProvider::~LocationModifierProvider() = default;

LocationModifierList LocationModifierProvider::GetModifiers(const LocationModifierAttributes& attributes) {
    LocationModifierList modifiers;
    for (const auto& provider : providers) {
        for (const Core::LocationModifierId id : provider->GetModifierIds(attributes)) {
            modifiers.push_back(GetModifierToChance(id, attributes.LocationRank));
        }
    }
    // Runs after every source is joined, so a multiplier from one source also reaches modifiers
    // from another.
    locationModifierTriggerChanceMultiplier->Modify(modifiers, attributes.LocationRank);
    return modifiers;
}

LocationModifierIdToChance LocationModifierProvider::GetModifierToChance(Core::LocationModifierId modifierId,
                                                                         std::uint16_t rank) const {
    const LocationModifierEntry* entry = locationModifierRegistry->TryGet(modifierId);
    // With the chance 1 an unknown id stays in the list of possible modifiers, though
    // FindParameters gives null for it.
    return {modifierId, entry ? entry->TriggerChance.GetByRank(rank) : 1};
}

} // namespace Orvane::Rules
