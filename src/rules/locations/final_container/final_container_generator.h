#pragma once

#include "core/container/injected.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/final_container/open_result.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"

namespace Orvane::Rules {

// Draws the rewards of one opening; the caller fills in what it cost. The three ways to open share a generator, and
// differ only in the modifiers that answer to them.
class FinalContainerGenerator final : public virtual Object {
public:
    OpenResult GenerateRewards(const LocationModifierAttributes& location, int iterationsOverride = 0,
                               Random* random = nullptr);
    OpenResult GeneratePremiumRewards(const LocationModifierAttributes& location, int iterationsOverride = 0,
                                      Random* random = nullptr);
    OpenResult GenerateAdsRewards(const LocationModifierAttributes& location, int iterationsOverride = 0,
                                  Random* random = nullptr);

private:
    OpenResult Generate(LocationGenerationSourceType source, const LocationModifierAttributes& location,
                        int iterationsOverride, Random* random);
    // 0 when there is none.
    Core::GeneratorId FindGenerator(const LocationModifierAttributes& location) const;

    Need<ILocationModifierGenerationService> locationModifierGenerationService;
    Need<IItemCreationService> itemCreationService;
    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;
    Need<Configuration::GeneratorGroupRegistry> generatorGroupRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<LocationRegistry> locationRegistry;

    ORVANE_FIELDS(locationModifierGenerationService, itemCreationService, generatorConfigRegistry,
                  generatorGroupRegistry, itemRegistry, locationRegistry)
};

} // namespace Orvane::Rules
