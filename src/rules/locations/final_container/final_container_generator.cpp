/*
 * Draws the contents of a final container in two stages: it finds the generator for the location
 * and tier, then generates the items and stacks them. The public methods differ only in the source
 * type they hand to the shared path. Failure to find a generator is returned as an error before
 * anything is drawn.
 */
#include "rules/locations/final_container/final_container_generator.h"

#include "rules/items/items_utils.h"
#include "rules/items/loot_generation.h"

namespace Orvane::Rules {

OpenResult FinalContainerGenerator::GenerateRewards(const LocationModifierAttributes& location, int iterationsOverride,
                                                    Random* random) {
    return Generate(LocationGenerationSourceType::FinalContainerDefault, location, iterationsOverride, random);
}

OpenResult FinalContainerGenerator::GeneratePremiumRewards(const LocationModifierAttributes& location,
                                                           int iterationsOverride, Random* random) {
    return Generate(LocationGenerationSourceType::FinalContainerPremium, location, iterationsOverride, random);
}

OpenResult FinalContainerGenerator::GenerateAdsRewards(const LocationModifierAttributes& location,
                                                       int iterationsOverride, Random* random) {
    return Generate(LocationGenerationSourceType::FinalContainerAds, location, iterationsOverride, random);
}

OpenResult FinalContainerGenerator::Generate(LocationGenerationSourceType source,
                                             const LocationModifierAttributes& location, int iterationsOverride,
                                             Random* random) {
    const Core::GeneratorId generatorId = FindGenerator(location);
    // One error covers an unknown location, a missing generator group and a tier for which the
    // group gives id 0.
    if (generatorId.Value == 0) {
        return FinalContainerOpenError::UnknownLocation;
    }
    State::ItemList rewards = LocationLootGenerationUtils::GenerateItemsForLocation(
        *generatorConfigRegistry, generatorId, location, source, *locationModifierGenerationService,
        *itemCreationService, *itemRegistry, iterationsOverride, random);
    // Stacking works on the drawn list in place, so it has to come before the list is returned.
    StackItems(rewards, *itemRegistry);
    // Converts to a result with the error None, even when the list is empty. The cost and both
    // stored flags keep their defaults.
    return rewards;
}

Core::GeneratorId FinalContainerGenerator::FindGenerator(const LocationModifierAttributes& location) const {
    const LocationEntry* entry = locationRegistry->TryGet(location.LocationId);
    // Each lookup depends on the one before, so a missing location or group falls through to the
    // default id, which Generate tests for.
    const auto* group = entry ? generatorGroupRegistry->TryGet(entry->FinalRewardConfig.GeneratorGroupId) : nullptr;
    return group ? GetGeneratorForTier(*group, location.LocationTier) : Core::GeneratorId();
}

} // namespace Orvane::Rules
