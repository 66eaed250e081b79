#pragma once

#include "battle/client/interaction/message_cooldown.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "model/items/loot_container_providers.h"

namespace Orvane {
class Module;
}

namespace Orvane::Battle {
struct InteractableObjectOccupied;
struct RemoveLootFromContainerEvent;
struct RespawnMineEvent;
struct SetInteractionStageEvent;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
class ILocalizationProvider;
struct GeneratorConfigRegistry;
struct ItemRegistry;
} // namespace Orvane::Configuration

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Model {
class CurrentLocationId;
class IInteractableObjectIdProvider;
class ILocationDataProvider;
class LocationStateProvider;
struct InteractableObjectSelectionState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IItemComparer;
class IItemCreationService;
class ILocationContainerUpdateContexts;
class ILocationModifierGenerationService;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerLocationState;
}

namespace Orvane::Client::LocationState {

// The loot of a box that stands in the location, as the scene names its source.
class LocationLootContainerGenerationSourceProvider final : public AutoDefineComponent,
                                                            public Model::ILootContainerGenerationSourceProvider {
public:
    Rules::LocationGenerationSourceType Type() const override { return type; }

private:
    Rules::LocationGenerationSourceType type = Rules::LocationGenerationSourceType::Chest;

    ORVANE_FIELDS(type)
};

// Rolls a loot container's items once, from its generator and the location's modifiers, and keeps them in the
// location's memory under the container's id; again when the container comes back, and empties it when another
// member took the loot.
class LocationContainerItemsController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnRespawn(const Battle::RespawnMineEvent&);
    void OnLootRemoved(const Battle::RemoveLootFromContainerEvent&);
    void GenerateItemsAndUpdateLocation();
    void RegisterSlots();

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Model::LocationStateProvider> location;
    Need<Rules::ILocationModifierGenerationService> locationModifierGenerationService;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Model::ILootContainerGenerationSourceProvider> lootContainerGenerationSourceProvider;
    Need<Configuration::GeneratorConfigRegistry> generatorsRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Model::IContainerConfigProvider> containerConfigProvider;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::IItemComparer> comparer;

    ORVANE_FIELDS(timeProvider, itemCreationService, location, locationModifierGenerationService,
                  locationContainerUpdateContexts, lootContainerGenerationSourceProvider, generatorsRegistry,
                  itemRegistry, interactableObjectId, containerConfigProvider, currentLocationId, locationDataProvider,
                  playerLocationState, comparer)
    ORVANE_HANDLERS(OnRespawn, OnLootRemoved)
};

// Says that another unit is at the container, once in each cooldown.
class ContainerMessageController final : public ObjectComponent {
    void OnOccupied(const Battle::InteractableObjectOccupied&);

    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    float cooldownTime = 2;
    Core::UILocalizationId objectOccupiedId;
    Battle::MessageCooldown message;

    ORVANE_FIELDS(store, localizationProvider, cooldownTime, objectOccupiedId)
    ORVANE_HANDLERS(OnOccupied)
};

// Closes the container's screen when the container comes back closed.
class LootContainerCloseController final : public ObjectComponent {
    void OnStage(const Battle::SetInteractionStageEvent& stage);

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    Need<Model::InteractableObjectSelectionState> interactableObjectSelectionState;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(store, screenState, interactableObjectSelectionState, interactableObjectId)
    ORVANE_HANDLERS(OnStage)
};

void AddLocationContainerItemTypes(Module& module);

} // namespace Orvane::Client::LocationState
