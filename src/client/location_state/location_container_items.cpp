/*
 * Fills a container's slots in the location's state and reacts to the events that concern that
 * container. On the first frame the items controller keeps a container that the state already
 * holds, or rolls a new one; a respawn rolls again under the same id, and removed loot clears the
 * slots. Beside it, one controller shows a message when the container is occupied, and another
 * closes the container screen when the interaction returns to its first stage.
 */
#include "client/location_state/location_container_items.h"

#include "battle/client/interaction/interaction_events.h"
#include "battle/render/objects/mine_objects.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/player_location_state_utils.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_events.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/screens/screen_state.h"
#include "model/screens/screen_type_extensions.h"
#include "platform/base/types/registry.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/items_utils.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "state/containers/container_operations.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::LocationState {

void LocationContainerItemsController::OnFirstFrame() {
    // A container already in the state is not rolled again, even if its slots are empty. Its slots
    // config id is still set, and no LootItemsGeneratedEvent is sent on this path.
    if (location->State->Containers.Contains(interactableObjectId->Value())) {
        RegisterSlots();
        return;
    }
    GenerateItemsAndUpdateLocation();
}

void LocationContainerItemsController::GenerateItemsAndUpdateLocation() {
    const Core::GeneratorId generatorId = containerConfigProvider->GeneratorId();
    State::ItemList items;
    // The generator would complain of a zero id; such a container is simply empty.
    if (generatorId.Value != 0) {
        const Rules::LocationModifierAttributes key{
            currentLocationId->Value, locationDataProvider->Tier, locationDataProvider->Rank,
            Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocationState, *timeProvider)};
        items = Rules::LocationLootGenerationUtils::GenerateItemsForLocation(
            *generatorsRegistry, generatorId, key, lootContainerGenerationSourceProvider->Type(),
            *locationModifierGenerationService, *itemCreationService, *itemRegistry);
        // Stacked before sorting, so that the order is that of the merged stacks. It becomes the
        // slot order below.
        Rules::StackItems(items, *itemRegistry);
        comparer->SortItems(items, false);
    }
    const int containerId = interactableObjectId->Value();
    // One filled slot for each stack, with no empty ones between: three stacks give three slots,
    // and a zero generator id gives none.
    State::SlotList slots(items.begin(), items.end());
    locationContainerUpdateContexts->InitializeContainer(containerId, slots);
    RegisterSlots();

    // Loot is judged by what the state holds after the initialization, not by the rolled items. A
    // container not found there counts as having loot; one found with no filled slot counts as
    // empty.
    const State::ContainerState* container = location->State->Containers.Find(containerId);
    const bool hasLoot =
        !container || std::ranges::any_of(container->Items, [](const State::Slot& slot) { return slot.has_value(); });
    Send(Model::LootItemsGeneratedEvent::WithValue(hasLoot));
}

void LocationContainerItemsController::RegisterSlots() {
    location->ContainerSlotsConfigIds.Set(interactableObjectId->Value(), containerConfigProvider->SlotsConfigId());
}

void LocationContainerItemsController::OnRespawn(const Battle::RespawnMineEvent&) {
    // Closed before the new roll is written under the same id.
    locationContainerUpdateContexts->CloseContainer(interactableObjectId->Value());
    GenerateItemsAndUpdateLocation();
}

void LocationContainerItemsController::OnLootRemoved(const Battle::RemoveLootFromContainerEvent&) {
    const int containerId = interactableObjectId->Value();
    locationContainerUpdateContexts->OpenContainer(containerId);
    const Ref<State::IStoreContainerUpdateContext> context =
        locationContainerUpdateContexts->GetContainerUpdateContext(containerId);
    // The slots are cleared through the update context, and Dispatch follows once the clearing is
    // complete.
    State::ContainerOperations::ClearAllSlots(*context);
    context->Dispatch();
}

void ContainerMessageController::OnOccupied(const Battle::InteractableObjectOccupied&) {
    // The cooldown lives in the message member, so it carries over from one event to the next. The
    // text is looked up for each event, before Show is called.
    message.Show(*store, localizationProvider->GetLocalizedString(objectOccupiedId), cooldownTime);
}

void LootContainerCloseController::OnStage(const Battle::SetInteractionStageEvent& stage) {
    // The selected id must be this container's own: if container 15 returns to its first stage
    // while 12 is selected, the screen of 12 stays open.
    if (stage.InteractionStage == Model::InteractionStage::First &&
        Model::ScreenTypeExtensions::IsContainerScreen(screenState->ActiveScreen) &&
        interactableObjectSelectionState->InteractableObjectId == interactableObjectId->Value()) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    }
}

void AddLocationContainerItemTypes(Module& module) {
    // The source provider is listed with the controllers because the items controller needs an
    // ILootContainerGenerationSourceProvider, and this type implements it.
    module.Add<LocationLootContainerGenerationSourceProvider, LocationContainerItemsController,
               ContainerMessageController, LootContainerCloseController>();
}

} // namespace Orvane::Client::LocationState
