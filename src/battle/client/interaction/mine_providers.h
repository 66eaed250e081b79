/*
 * Declares the components that work out, in Init, which mine a scene object is and how the
 * container of a mine or a unit is set up, so that their getters only return stored values.
 * ContainerConfig is the shared base: a derived Init looks up its entry, gets a generator through
 * GeneratorOf and hands the three results to Take. MineIdProvider supplies the id to the mine's
 * container config and to the experience step, while the unit classes start from UnitIdProvider.
 * The experience step keeps no result of its own and computes the amount at each interaction.
 */
#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "model/items/loot_container_providers.h"

namespace Orvane::Configuration {
// A declaration is enough here because GeneratorOf takes the registry by reference; the source
// file includes the definition before it calls Get.
struct GeneratorGroupRegistry;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Model {
class CurrentLocationId;
class IInteractableObjectIdProvider;
class ILocationDataProvider;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassConfigRegistry;
struct ClassLevelExperienceRegistry;
class LocationModifierExperienceMultiplierProvider;
struct LocationRegistry;
struct MineRegistry;
struct UnitConfigRegistry;
struct UnitContainerConfigRegistry;
struct UnitTypeRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerClassProgressState;
struct PlayerClassState;
} // namespace Orvane::State

namespace Orvane::Battle {

// Used here only as the argument of Need; the source file needs its full type to read UnitId.
class UnitIdProvider;

// The mine of the location's spawner that stands where this object is, by the object's id.
class MineIdProvider final : public AutoDefineComponent {
public:
    // Holds a default id until Init has found the spawner. Init throws when it finds none, so
    // after a completed Init the id is nonzero.
    Core::MineId Value() const { return value; }

private:
    void Init() override;

    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Rules::LocationRegistry> locationsRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    Core::MineId value;

    // The field value is left out of this list because Init derives it from the three that are
    // listed.
    ORVANE_FIELDS(interactableObjectId, locationsRegistry, currentLocationId)
};

// What a container is made of, read once.
class ContainerConfig : public AutoDefineComponent, public Model::IContainerConfigProvider {
public:
    Rules::LootContainers::ContainerType ContainerType() const override { return containerType; }
    Core::GeneratorId GeneratorId() const override { return generatorId; }
    Core::ContainerSlotsConfigId SlotsConfigId() const override { return slotsConfigId; }

protected:
    // Static and without side effects: the result depends on the group, the tier and the registry
    // passed in, so both derived classes can share it.
    static Core::GeneratorId GeneratorOf(const Configuration::GeneratorGroupRegistry& groups,
                                         Core::GeneratorGroupId group, int tier);
    // Sets the three values together, so a derived Init calls it once, after its lookups have
    // succeeded.
    void Take(Rules::LootContainers::ContainerType type, Core::ContainerSlotsConfigId slots,
              Core::GeneratorId generator);

private:
    // Private, so that derived classes can change these only through Take. Until then the getters
    // return default values.
    Rules::LootContainers::ContainerType containerType{};
    Core::GeneratorId generatorId;
    Core::ContainerSlotsConfigId slotsConfigId;
};

// A mine's container, from its entry and the tier of the location.
class MineContainerConfigProvider final : public ContainerConfig {
    // Needs the id that MineIdProvider finds in its own Init.
    void Init() override;

    Need<Rules::MineRegistry> mineRegistry;
    Need<Configuration::GeneratorGroupRegistry> generatorGroupRegistry;
    Need<MineIdProvider> mineIdProvider;
    Need<Model::ILocationDataProvider> locationDataProvider;

    ORVANE_FIELDS(mineRegistry, generatorGroupRegistry, mineIdProvider, locationDataProvider)
};

// What a dead unit leaves, from the unit's entry and the tier of the location.
class UnitContainerConfigProvider final : public ContainerConfig {
    void Init() override;

    Need<Rules::UnitContainerConfigRegistry> unitContainerRegistry;
    Need<UnitIdProvider> unitIdProvider;
    Need<Configuration::GeneratorGroupRegistry> generatorGroupRegistry;
    Need<Model::ILocationDataProvider> locationDataProvider;

    ORVANE_FIELDS(unitContainerRegistry, unitIdProvider, generatorGroupRegistry, locationDataProvider)
};

// An elite unit's loot counts as elite for the location's modifiers.
class UnitLootContainerGenerationSourceProvider final : public AutoDefineComponent,
                                                        public Model::ILootContainerGenerationSourceProvider {
public:
    Rules::LocationGenerationSourceType Type() const override { return type; }

private:
    void Init() override;

    Need<UnitIdProvider> unitIdProvider;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Need<Rules::UnitTypeRegistry> unitTypeRegistry;
    // Also the result for a unit whose type has no entry in unitTypeRegistry.
    Rules::LocationGenerationSourceType type = Rules::LocationGenerationSourceType::UnitDefault;

    ORVANE_FIELDS(unitIdProvider, unitConfigRegistry, unitTypeRegistry)
};

// Gives the current class the mine's experience, as the location's modifiers multiply it.
class MineInteractionExperienceStep final : public InteractionStep {
    // Does nothing for a mine that has no entry. Tier, rank and creation time of the location are
    // read at the moment of the interaction, not kept from Init.
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationModifierExperienceMultiplierProvider> locationModifierExperienceMultiplierProvider;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<MineIdProvider> mineId;
    // Supplies the base amount, before the location's multiplier is applied.
    Need<Rules::MineRegistry> mineRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<State::PlayerClassState> playerClassState;
    Need<State::PlayerClassProgressState> playerClassProgressState;
    Need<Model::ILocationDataProvider> locationDataProvider;

    ORVANE_FIELDS(store, timeProvider, locationModifierExperienceMultiplierProvider, classLevelExperienceRegistry,
                  classConfigRegistry, mineId, mineRegistry, currentLocationId, playerClassState,
                  playerClassProgressState, locationDataProvider)
};

} // namespace Orvane::Battle
