/*
 * Applies a location's modifiers to freshly drawn loot. The service asks the provider for
 * modifiers with a chance, keeps those meant for the loot's source, and hands each to the handlers
 * in their order. The utility at the end places this step between drawing the items and creating
 * them.
 */
#include "rules/locations/modifiers/location_modifier_generation_service.h"

#include "platform/base/collections/sort.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/loot_generation.h"
#include "rules/locations/location_modifier_registries.h"

namespace Orvane::Rules {

LocationModifierGenerationService::LocationModifierGenerationService(
    Ref<ILocationModifierProvider> provider, Ref<LocationModifierRegistry> registry,
    std::vector<Ref<ILocationModifierGeneration>> unsorted)
    : locationModifierProvider(std::move(provider)),
      locationModifierRegistry(std::move(registry)),
      modifiers(std::move(unsorted)) {
    // Sorted once, so an Order() that changed later would have no effect. Handlers of equal order
    // keep the sequence they came in.
    StableSortBy(modifiers, [](const Ref<ILocationModifierGeneration>& modifier) { return modifier->Order(); });
}

LocationModifierGenerationService::~LocationModifierGenerationService() = default;

void LocationModifierGenerationService::ModifyResult(State::ItemList& generatedItems,
                                                     LocationGenerationSourceType sourceType,
                                                     const LocationModifierAttributes& attributes) {
    LocationModifierList selected = locationModifierProvider->GetPossibleModifiers(attributes);
    // Null parameters mean an unknown id or a kind that doesn't change loot, such as an experience
    // multiplier.
    std::erase_if(selected, [&](const LocationModifierIdToChance& modifier) {
        const auto* parameters = locationModifierRegistry->FindParameters<ILocationModifierGenerationSourceParameters>(
            modifier.LocationModifierId);
        return !parameters || !parameters->AppliesTo(sourceType);
    });
    // Handlers form the outer loop, so one finishes with every modifier before the next begins:
    // handlers 1 and 2 with modifiers A and B run as 1A, 1B, 2A, 2B.
    for (const auto& generation : modifiers) {
        for (const LocationModifierIdToChance& modifier : selected) {
            generation->Modify(generatedItems, modifier, attributes.LocationRank);
        }
    }
}

State::ItemList LocationLootGenerationUtils::GenerateItemsForLocation(
    const Configuration::GeneratorConfigRegistry& generators, Core::GeneratorId generatorId,
    const LocationModifierAttributes& attributes, LocationGenerationSourceType source,
    ILocationModifierGenerationService& generationService, IItemCreationService& itemCreationService,
    const Configuration::ItemRegistry& itemRegistry, int iterationsOverride, Random* random) {
    State::ItemList items = GenerateItems(generators, generatorId, itemRegistry, iterationsOverride, random);
    generationService.ModifyResult(items, source, attributes);
    return itemCreationService.CreateItems(items);
}

} // namespace Orvane::Rules
