/*
 * Declares the step that lets location modifiers change generated loot. A service picks the
 * modifiers that suit the source of the loot, and handlers, one per type of modifier, edit the
 * item list in place. The chances are passed on unrolled, so a handler has to roll for itself.
 */
#pragma once

#include "configuration/core/generator_registries.h"
#include "rules/locations/location_modifier_parameters.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "state/items/item.h"

namespace Orvane::Rules {

class IItemCreationService;

// Changes loot that has just been generated.
class ILocationModifierGenerationService : public virtual Object {
public:
    // Changes the caller's list directly. It belongs after the items are drawn and before they are
    // created, as GenerateItemsForLocation does it.
    virtual void ModifyResult(State::ItemList& generatedItems, LocationGenerationSourceType sourceType,
                              const LocationModifierAttributes& attributes) = 0;
};

// Handles one type of modifier, and leaves the others alone.
class ILocationModifierGeneration : public virtual Object {
public:
    // Sets the place among the handlers. It is read when the service is built, so it should be
    // constant.
    virtual int Order() const = 0;
    // Called for each selected modifier, including those of other types, so an implementation must
    // check the type by the id before it acts. The rank is that of the location. A modifier listed
    // twice arrives twice.
    virtual void Modify(State::ItemList& generatedItems, const LocationModifierIdToChance& modifier,
                        std::uint16_t rank) = 0;
};

class LocationModifierGenerationService final : public ILocationModifierGenerationService {
public:
    // The handlers may come in any sequence, as the constructor sorts them.
    LocationModifierGenerationService(Ref<ILocationModifierProvider> provider, Ref<LocationModifierRegistry> registry,
                                      std::vector<Ref<ILocationModifierGeneration>> modifiers);
    ~LocationModifierGenerationService() override;

    void ModifyResult(State::ItemList& generatedItems, LocationGenerationSourceType sourceType,
                      const LocationModifierAttributes& attributes) override;

private:
    Ref<ILocationModifierProvider> locationModifierProvider;
    // Used to look up the parameters by id, since the provider's list carries just ids and
    // chances.
    Ref<LocationModifierRegistry> locationModifierRegistry;
    std::vector<Ref<ILocationModifierGeneration>> modifiers; // by their order
};

namespace LocationLootGenerationUtils {

// Draws the items of a generator, lets the location's modifiers change them, and finishes them.
State::ItemList GenerateItemsForLocation(const Configuration::GeneratorConfigRegistry& generators,
                                         Core::GeneratorId generatorId, const LocationModifierAttributes& attributes,
                                         LocationGenerationSourceType source,
                                         ILocationModifierGenerationService& generationService,
                                         IItemCreationService& itemCreationService,
                                         const Configuration::ItemRegistry& itemRegistry, int iterationsOverride = 0,
                                         Random* random = nullptr);

} // namespace LocationLootGenerationUtils

} // namespace Orvane::Rules
