/*
 * Fills, refills and empties the loot containers of a location, and answers the player when one is
 * occupied or reset. A container new to the location and one that respawns take the same path:
 * roll the items, initialize the container, register its slots, then announce whether there is
 * loot. Removal goes through the container's update context instead and rolls nothing. The message
 * and the screen controllers leave the items alone.
 */
#include "battle/client/loot_containers/container_items.h"

#include "model/flow/player_location_state_utils.h"
#include "model/items/loot_events.h"
#include "model/screens/screen_type_extensions.h"
#include "rules/items/items_utils.h"
#include "state/containers/container_operations.h"

namespace Orvane::Battle {

// A container that the location remembers keeps its items; only its slots are registered again.
void LocationContainerItemsController::OnFirstFrame() {
    // On this path no items are rolled and no LootItemsGeneratedEvent is sent.
    if (location->State->Containers.Contains(ContainerId())) {
        RegisterSlots();
        return;
    }
    GenerateItemsAndUpdateLocation();
}

void LocationContainerItemsController::OnRespawn(const RespawnMineEvent&) {
    // Closed before the new roll, so that a context opened on the old items is not still open when
    // the same id is initialized again.
    locationContainerUpdateContexts->CloseContainer(ContainerId());
    GenerateItemsAndUpdateLocation();
}

void LocationContainerItemsController::RemoveLootFromContainer(const RemoveLootFromContainerEvent&) {
    const int containerId = ContainerId();
    // Opened before its context is fetched, since the loot may be taken by another member while
    // this player has not opened the container.
    locationContainerUpdateContexts->OpenContainer(containerId);
    const Ref<State::IStoreContainerUpdateContext> context =
        locationContainerUpdateContexts->GetContainerUpdateContext(containerId);
    State::ContainerOperations::ClearAllSlots(*context);
    context->Dispatch();
}

// The generator is not asked for a container that has none: it would log that it was.
void LocationContainerItemsController::GenerateItemsAndUpdateLocation() {
    const Core::GeneratorId generatorId = containerConfigProvider->GeneratorId();
    State::ItemList items;
    if (generatorId.Value != 0) {
        const Rules::LocationModifierAttributes key{
            .LocationId = currentLocationId->Value,
            .LocationTier = locationDataProvider->Tier,
            .LocationRank = locationDataProvider->Rank,
            .RequestTime =
                Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocationState, *timeProvider)};
        items = Rules::LocationLootGenerationUtils::GenerateItemsForLocation(
            *generatorsRegistry, generatorId, key, lootContainerGenerationSourceProvider->Type(),
            *locationModifierGenerationService, *itemCreationService, *itemRegistry);
        // Stacked before sorting, because merging changes the entries and their amounts; the sort
        // then orders the finished stacks.
        Rules::ItemsUtils::StackItems(items, *itemRegistry);
        comparer->SortItems(items, false);
    }
    const int containerId = ContainerId();
    // A container without a generator arrives here with an empty list, and is still initialized,
    // registered and announced.
    locationContainerUpdateContexts->InitializeContainer(containerId, State::SlotList(items.begin(), items.end()));
    RegisterSlots();
    const State::ContainerState* container = location->State->Containers.Find(containerId);
    // Read back from the location's state after InitializeContainer. An empty slot or an item id
    // of 0 is not loot, so a container with only such slots sends false, while one that is not
    // found in the state sends true.
    const bool hasLoot = !container || std::ranges::any_of(container->Items, [](const State::Slot& slot) {
        return slot.has_value() && slot->Id.Value != 0;
    });
    Send(Model::LootItemsGeneratedEvent::WithValue(hasLoot));
}

void LocationContainerItemsController::RegisterSlots() {
    location->ContainerSlotsConfigIds.Set(ContainerId(), containerConfigProvider->SlotsConfigId());
}

void ContainerMessageController::OnOccupied(const InteractableObjectOccupied&) {
    cooldown.Show(*store, localizationProvider->GetLocalizedString(objectOccupiedId), cooldownTime);
}

// The selection stays: the screen closes on a reset of the very container it shows.
void LootContainerCloseController::OnSetStage(const SetInteractionStageEvent& change) {
    if (change.InteractionStage == Model::InteractionStage::First &&
        Model::ScreenTypeExtensions::IsContainerScreen(screenState->ActiveScreen) &&
        interactableObjectSelectionState->InteractableObjectId == interactableObjectId->Value()) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    }
}

} // namespace Orvane::Battle
