/*
 * Resolves what a mine or a dead unit holds and what a mine is worth in experience. The Init
 * methods run the lookups once and store the results: a spawner gives the mine id, the id gives
 * the registry entry, and the entry with the location's tier gives the loot generator. The mine's
 * container config and the experience step both read the id from MineIdProvider, so its Init has
 * to come before they do. The experience step alone works at interaction time.
 */
#include "battle/client/interaction/mine_providers.h"

#include "battle/client/interaction/registration.h"
#include "battle/core/units/unit_root.h"
#include "configuration/core/generator_registries.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/registry.h"
#include "rules/battle/mine_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/items/loot_generation.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/units/unit_config_registry.h"
#include "rules/units/unit_container_config_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Battle {

void MineIdProvider::Init() {
    const int instance = interactableObjectId->Value();
    for (const Rules::RoomConfig& room : locationsRegistry->Get(currentLocationId->Value).Rooms) {
        for (const Rules::MineSpawnerConfig& spawner : room.Mines) {
            if (spawner.InstanceId.Value != instance) {
                continue;
            }
            // Mine id 0 means that the matching spawner has no mine. The search then leaves this
            // room but goes on through the later ones, and the exception below comes only when no
            // room gives a nonzero id.
            if (spawner.MineId.Value != 0) {
                value = spawner.MineId;
                return;
            }
            break;
        }
    }
    throw Exception("Location {0} doesn't have mine {1}", currentLocationId->Value, instance);
}

// A container of no generator group rolls nothing.
Core::GeneratorId ContainerConfig::GeneratorOf(const Configuration::GeneratorGroupRegistry& groups,
                                               Core::GeneratorGroupId group, int tier) {
    // The zero test comes first so that the registry is not asked for group 0; the default id
    // stands for no generator.
    return group.Value == 0 ? Core::GeneratorId() : Rules::GetGeneratorForTier(groups.Get(group), tier);
}

void ContainerConfig::Take(Rules::LootContainers::ContainerType type, Core::ContainerSlotsConfigId slots,
                           Core::GeneratorId generator) {
    containerType = type;
    slotsConfigId = slots;
    generatorId = generator;
}

void MineContainerConfigProvider::Init() {
    // Reads the id that MineIdProvider stored in its own Init; before that Value() is still a
    // default id.
    const Rules::MineEntry& entry = mineRegistry->Get(mineIdProvider->Value());
    Take(entry.ContainerType, entry.ContainerSlotsConfigId,
         GeneratorOf(*generatorGroupRegistry, entry.GeneratorGroupId, locationDataProvider->Tier));
}

void UnitContainerConfigProvider::Init() {
    const Rules::UnitContainerConfig& config = unitContainerRegistry->Get(unitIdProvider->UnitId).ContainerConfig;
    Take(config.ContainerType, config.ContainerSlotsConfigId,
         GeneratorOf(*generatorGroupRegistry, config.GeneratorGroupId, locationDataProvider->Tier));
}

void UnitLootContainerGenerationSourceProvider::Init() {
    const Rules::UnitEntry& unit = unitConfigRegistry->Get(unitIdProvider->UnitId);
    const Rules::UnitTypeEntry* unitType = unitTypeRegistry->TryGet(unit.Type);
    // A unit whose type is not in the registry counts as a default unit, so the null test must
    // stay ahead of IsElite.
    type = unitType && unitType->IsElite ? Rules::LocationGenerationSourceType::UnitElite
                                         : Rules::LocationGenerationSourceType::UnitDefault;
}

Routine MineInteractionExperienceStep::ProcessInteraction(InteractionArguments&) {
    // A mine without an entry gives no experience and the interaction goes on.
    const Rules::MineEntry* mine = mineRegistry->TryGet(mineId->Value());
    if (!mine) {
        return {};
    }
    const float multiplier = locationModifierExperienceMultiplierProvider->GetExperienceMultiplier(
        {currentLocationId->Value, locationDataProvider->Tier, locationDataProvider->Rank,
         locationDataProvider->CreationTime});
    // The product is cut to a whole number after the multiplication, so the fraction is lost: 25
    // experience at a multiplier of 1.5 is 37.5 and gives 37.
    const int experience = TruncateToInt<int>(multiplier * static_cast<float>(mine->ExperienceSource.Experience));
    Rules::ClassUtils::AddCurrentClassExperience(*playerClassState, *store, *playerClassProgressState,
                                                 *classLevelExperienceRegistry, *classConfigRegistry, experience,
                                                 timeProvider->Current());
    return {};
}

void AddMineInteractionTypes(Module& module) {
    module.Add<MineIdProvider, MineContainerConfigProvider, UnitContainerConfigProvider,
               UnitLootContainerGenerationSourceProvider, MineInteractionExperienceStep>();
}

} // namespace Orvane::Battle
