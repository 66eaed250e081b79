/*
 * Carries out what happens when a player uses a loot container: opening it, showing it on a
 * screen, or moving its contents to the player, and decides whether a mine may be used at all. The
 * steps work on update contexts, which gather changes as events; the looting step drains these and
 * dispatches them itself. The stage controllers listen for changes of their own container and ask
 * the stage provider to recompute. The availability check tests the same player containers that
 * the looting step fills.
 */
#include "battle/client/interaction/loot_container_steps.h"

#include "battle/client/interaction/registration.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_container_providers.h"
#include "model/items/loot_popup_state.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "rules/client_core/looting_behavior_registry.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/items/player_containers.h"
#include "state/containers/container_extensions.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/locations/locations_state.h"

namespace Orvane::Battle {

namespace {

bool HoldsNothing(const State::SlotList& slots) {
    for (const State::Slot& slot : slots) {
        if (slot) {
            return false;
        }
    }
    // A list without slots holds nothing as well.
    return true;
}

void Append(State::ItemList& items, const State::ItemList& more) {
    items.insert(items.end(), more.begin(), more.end());
}

// Drains the context: whatever is to be read from its pending events must be read before this
// call.
void Append(StoreEvents& events, State::IStoreContainerUpdateContext& context) {
    StoreEvents more = context.GetUpdateEventsAndClearContext();
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

int OpenContainerInteractionStep::ContainerId() const {
    return interactableObjectId->Value();
}

Routine OpenContainerInteractionStep::ProcessInteraction(InteractionArguments&) {
    // A container that is already open passes through unchanged, so the step can run on each use.
    if (!location->State->OpenedContainers.Contains(ContainerId())) {
        locationContainerUpdateContexts->OpenContainer(ContainerId());
    }
    return {};
}

Routine OpenContainerScreenInteractionStep::ProcessInteraction(InteractionArguments& args) {
    OpenContainerInteractionStep::ProcessInteraction(args);
    // An object without a unit type provider is selected with a default id.
    const Core::UnitTypeId unitType = unitTypeIdProvider ? unitTypeIdProvider->UnitTypeId() : Core::UnitTypeId{};
    Store().Dispatch(
        Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = ContainerId(), .UnitTypeId = unitType});
    Store().Dispatch(Model::ActiveUIContainerChangedEvent{.Value = State::ContainerReference::Location(ContainerId())});
    // The screen comes last, so the selection and the container it shows are already in the store
    // when it becomes active.
    Store().Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = containerScreenType});
    return {};
}

Routine OpenMineContainerInteractionStep::ProcessInteraction(InteractionArguments& args) {
    OpenContainerInteractionStep::ProcessInteraction(args);
    Contexts().OpenContainer(ContainerId());
    // Sent on each use that reaches this step, not just on the first.
    Send<StaticGroup>(
        Model::MineContainerInteracted::WithValues(ContainerId(), containerGeneratorProvider->GeneratorId()));
    return {};
}

// All three containers change in one dispatch, so that the loot is never both in the mine and in the pockets.
Routine LootContainerInteractionStep::ProcessInteraction(InteractionArguments&) {
    const int containerId = interactableObjectId->Value();
    const Ref<State::IStoreContainerUpdateContext> source =
        locationContainerUpdateContexts->GetContainerUpdateContext(containerId);
    State::ItemList added;
    StoreEvents events;

    // With this setting the preset container gets first pick and the pockets take from what is
    // left in the source; with any other setting the preset is not touched.
    if (lootingBehaviour->GetSingleton().LootMine == Rules::MoveItemsBehaviour::FillPresetPocketFirst) {
        const Ref<State::IStoreContainerUpdateContext> preset = Rules::GetPresetContainer(*playerItems);
        State::ContainerOperations::MoveAllItemsTo(*source, *preset);
        // The added items are read from the pending events, so this has to come before Append
        // empties the context.
        Append(added, State::ContainerOperations::ConvertAddEventsToItems(*preset));
        Append(events, *preset);
    }
    const Ref<State::IStoreContainerUpdateContext> pockets = Rules::GetPocketsContainer(*playerItems);
    State::ContainerOperations::MoveAllItemsTo(*source, *pockets);
    Append(added, State::ContainerOperations::ConvertAddEventsToItems(*pockets));
    Append(events, *pockets);

    // Nothing was moved, either for want of room or because the source was empty. Leaving here
    // skips both the clearing and the dispatch, so a full player does not destroy the loot.
    if (added.empty()) {
        return {};
    }
    // Reached only when something was moved. If three of five items found room, the other two are
    // cleared here and the container ends up empty, which is what WasLooted looks for.
    if (!HoldsNothing(source->TemporaryContainer())) {
        State::ContainerOperations::ClearAllSlots(*source);
    }
    // Drained after the clearing, so that the source's events cover the items moved out as well as
    // those dropped.
    Append(events, *source);
    store->Dispatch(std::move(events));
    // Told after the dispatch, when the store has been given the new contents. This event carries
    // the items as they were gathered, while the popup gets them merged.
    Send<StaticGroup>(Model::ItemsCollectedEvent{.Items = added});
    store->Dispatch(Model::LootPopupMessageAddedEvent{.Items = State::ContainerExtensions::MergeItems(added)});
    return {};
}

void UnitContainerInteractionStageController::OnStoredChange(const State::LocationContainerStateChangedEvent& change) {
    OnContainerChanged(change.ContainerId);
}

void UnitContainerInteractionStageController::OnRuntimeChange(
    const Model::RuntimeLocationContainerStateChangedEvent& change) {
    OnContainerChanged(change.ContainerId);
}

void UnitContainerInteractionStageController::OnContainerChanged(int containerId) {
    // Changes of every container in the location arrive here; those of other objects are ignored.
    if (containerId == interactableObjectId->Value()) {
        UpdateNextFrame();
    }
}

Routine UnitContainerInteractionStageController::UpdateNextFrame() {
    co_await NextFrame();
    currentInteractionStage->UpdateStage();
}

void MineContainerInteractionStageController::OnSynchronized(
    const LocationContainerStateSynchronizedEvent& synchronized) {
    // Unlike the unit controller, this one recomputes at once, without waiting a frame.
    if (synchronized.ContainerId == interactableObjectId->Value()) {
        currentInteractionStage->UpdateStage();
    }
}

bool MineAvailableProvider::IsAvailable() const {
    const InteractionStage stage = currentInteractionStage->Value();
    if (stage == InteractionStage::Disabled) {
        return false;
    }
    // Room matters only in the stage that gives items. With the default of Second, a mine in First
    // can be used with full pockets, and HasRoom is not even asked.
    if (stage != stageWithItem || HasRoom()) {
        return true;
    }
    // Only a lack of room is explained to the player; a disabled mine refuses silently.
    message.Show(*store, localizationProvider->GetLocalizedString(notEnoughSpaceInInventoryId), cooldownTime);
    return false;
}

bool MineAvailableProvider::HasRoom() const {
    const State::SlotList items =
        locationContainerUpdateContexts->GetContainerUpdateContext(interactableObjectId->Value())->TemporaryContainer();
    // Room for a single item is enough, although looting then drops whatever does not fit.
    if (State::HasSpaceForAnyItem(*Rules::GetPocketsContainer(*playerItems), items)) {
        return true;
    }
    // The preset counts only under the setting that lets LootContainerInteractionStep fill it;
    // otherwise the mine would be offered and nothing could be taken.
    return lootingBehaviour->GetSingleton().LootMine == Rules::MoveItemsBehaviour::FillPresetPocketFirst &&
           State::HasSpaceForAnyItem(*Rules::GetPresetContainer(*playerItems), items);
}

void MineAvailableProvider::OnFirstFrame() {
    Define(this);
    isDefined = true;
}

void MineAvailableProvider::OnDestroyed() {
    // An object destroyed before its first frame never defined itself, so there is nothing to take
    // back.
    if (std::exchange(isDefined, false)) {
        Undefine(this);
    }
    ObjectComponent::OnDestroyed();
}

void AddLootContainerInteractionTypes(Module& module) {
    module.Add<OpenContainerInteractionStep, OpenContainerScreenInteractionStep, OpenMineContainerInteractionStep,
               LootContainerInteractionStep, UnitContainerInteractionStageController,
               MineContainerInteractionStageController, MineAvailableProvider>();
}

} // namespace Orvane::Battle
