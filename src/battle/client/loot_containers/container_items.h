/*
 * Declares the scene components of a loot container: a source for its generation, the controller
 * of its items, and two that deal with the player's messages and screen. The container's id ties
 * them to the shared state: the item controller uses it for every lookup, and the close controller
 * compares it with the current selection. Dependencies and scene values are named in ORVANE_FIELDS
 * and event methods in ORVANE_HANDLERS, so a new one has to be added there as well as declared.
 */
#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/message_cooldown.h"
#include "battle/render/objects/mine_objects.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/screens/screen_state.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "state/player/player_location_state.h"

namespace Orvane::Battle {

// The loot of a location's container under a source that the scene names.
class LocationLootContainerGenerationSourceProvider final : public AutoDefineComponent,
                                                            public Model::ILootContainerGenerationSourceProvider {
public:
    Rules::LocationGenerationSourceType Type() const override { return type; }

private:
    // Chest unless the scene sets another; the item controller hands it to the loot generation.
    Rules::LocationGenerationSourceType type = Rules::LocationGenerationSourceType::Chest;

    ORVANE_FIELDS(type)
};

// Rolls a loot container's items once, keeps them in the location's memory and registers its slots; rolls again when
// the container comes back, and empties it when another member took its loot.
class LocationContainerItemsController final : public ObjectComponent {
    void OnFirstFrame() override;
    // Unlike the first frame, a respawn does not ask whether the location remembers the container:
    // the old items are always replaced.
    void OnRespawn(const RespawnMineEvent&);
    // Clears the slots and dispatches the change, but leaves the container known to the location,
    // so a later first frame finds it and does not roll again.
    void RemoveLootFromContainer(const RemoveLootFromContainerEvent&);
    // The order inside matters: the container is initialized before its state is read to decide
    // whether it has loot.
    void GenerateItemsAndUpdateLocation();
    // Needed for a remembered container too, because the slot configs are held apart from the
    // containers' state.
    void RegisterSlots();
    // The one key for the state, the update contexts and the slot configs; all three must be
    // addressed by the same id.
    int ContainerId() const { return interactableObjectId->Value(); }

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IItemCreationService> itemCreationService;
    // Read to see whether the container is remembered and what it holds, and written only with the
    // slots config id.
    Need<Model::LocationStateProvider> location;
    Need<Rules::ILocationModifierGenerationService> locationModifierGenerationService;
    // All changes that the controller makes to the items go through here, by container id:
    // initializing, opening and closing.
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    // The component above can meet this need, since it implements the interface.
    Need<Model::ILootContainerGenerationSourceProvider> lootContainerGenerationSourceProvider;
    Need<Configuration::GeneratorConfigRegistry> generatorsRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Model::IContainerConfigProvider> containerConfigProvider;
    Need<Model::CurrentLocationId> currentLocationId;
    // Its tier and rank join the location id and the reference time in the key that the loot is
    // generated with.
    Need<Model::ILocationDataProvider> locationDataProvider;
    // Used with timeProvider to work out the reference time for the location's modifiers, so the
    // roll does not simply take the current time.
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::IItemComparer> comparer;

    ORVANE_FIELDS(timeProvider, itemCreationService, location, locationModifierGenerationService,
                  locationContainerUpdateContexts, lootContainerGenerationSourceProvider, generatorsRegistry,
                  itemRegistry, interactableObjectId, containerConfigProvider, currentLocationId, locationDataProvider,
                  playerLocationState, comparer)
    ORVANE_HANDLERS(OnRespawn, RemoveLootFromContainer)
};

// Tells the player, at most once in its cooldown, that another unit is using the container.
class ContainerMessageController final : public ObjectComponent {
    void OnOccupied(const InteractableObjectOccupied&);

    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    // Handed to the cooldown with each message; 2 unless the scene sets another value.
    float cooldownTime = 2;
    Core::UILocalizationId objectOccupiedId;
    // Kept as a member so that it remembers the last message from one event to the next; a local
    // one would let each through.
    MessageCooldown cooldown;

    ORVANE_FIELDS(store, localizationProvider, localizationState, cooldownTime, objectOccupiedId)
    ORVANE_HANDLERS(OnOccupied)
};

// Closes the container screen that shows this container when the container is reset.
class LootContainerCloseController final : public ObjectComponent {
    // Acts only on a change to the First stage, and only while a container screen is active.
    void OnSetStage(const SetInteractionStageEvent& change);

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    // Only read here, to tell whether the open screen belongs to this container.
    Need<Model::InteractableObjectSelectionState> interactableObjectSelectionState;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(store, screenState, interactableObjectSelectionState, interactableObjectId)
    ORVANE_HANDLERS(OnSetStage)
};

} // namespace Orvane::Battle
