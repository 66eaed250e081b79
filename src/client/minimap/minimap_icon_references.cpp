/*
 * Picks the minimap look of scene objects and carries it to the store. A reference works out its
 * config from the current game state and sends an event when that may have changed; the controller
 * then asks it for the config again and dispatches it under the followed transform. Several
 * references remember what they last saw, so that unrelated changes send nothing. A separate
 * controller publishes the player count on farm locations, holding back quick changes.
 */
#include "client/minimap/minimap_icon_references.h"

#include <fmt/format.h>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "model/locations/runtime_location_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"
#include "state/containers/container_extensions.h"

namespace Orvane::Client::Minimap {

Handle<Transform> MinimapIconReferenceBase::FollowedTransform() const {
    return &GetTransform();
}

MinimapIconReferenceConfig MinimapIconReferenceBase::GetConfig() {
    // An override replaces the computed config as a whole. GetConfigInternal() is not called then,
    // so the values that some references remember in it are not renewed either.
    return configOverride ? *configOverride : GetConfigInternal();
}

Handle<GroupComponent> MinimapIconReferenceBase::ReferenceGroup() const {
    return &Group();
}

void MinimapIconReferenceBase::UpdateReference() {
    // The event carries the reference and not a config: the receiver calls GetConfig() and gets
    // the look as of that moment.
    Send<StaticGroup>(MinimapIconReferenceUpdatedEvent{.Reference = this});
}

// An empty optional brings back the computed config. The update is sent even when the new config
// equals the old one.
void MinimapIconReferenceBase::OverrideConfig(const std::optional<MinimapIconReferenceConfig>& config) {
    configOverride = config;
    UpdateReference();
}

Handle<GroupComponent> MinimapFakeQuestIconReference::ReferenceGroup() const {
    return groupOverride ? groupOverride : MinimapIconReferenceBase::ReferenceGroup();
}

MinimapIconReferenceConfig MineMinimapIconReference::GetConfigInternal() {
    const Battle::InteractionStage stage = currentInteractionStage->Value();
    // The first entry for the stage wins. A stage without an entry ends in the exception below, so
    // each stage the object can reach needs one.
    for (const MineStageIconConfig& entry : Stages) {
        if (entry.Stage == stage) {
            return entry.Config;
        }
    }
    throw InvalidOperationException(fmt::format("Cannot get icon config for stage {0}", EnumToString(stage)));
}

MinimapIconReferenceConfig MazeMinimapIconReference::GetConfigInternal() {
    return stageProvider->Value() == Battle::InteractionStage::Disabled ? disabled : active;
}

bool PlayerMinimapIconReference::IsPvPModeActive() const {
    Battle::UnitState unit;
    // A unit that is not in the states counts as outside PvP mode.
    return unitStates->TryGetValue(*networkObjectId, unit) && unit.IsPvPModeActive;
}

MinimapIconReferenceConfig PlayerMinimapIconReference::GetConfigInternal() {
    // The order of the checks is the priority. The dead marker beats even the local player's icon,
    // a party member in PvP mode gets pvpMode, and a knocked down party member still gets
    // partyMember.
    if (deadMarker) {
        return dead;
    }
    if (playerState->Id == *networkObjectId) {
        return local;
    }
    if (IsPvPModeActive()) {
        return pvpMode;
    }
    if (IsPartyMember()) {
        return partyMember;
    }
    if (knockdownMarker) {
        return knockedDownNonPartyMember;
    }
    return normal;
}

bool PlayerMinimapIconReference::IsPartyMember() const {
    Battle::UnitState unit;
    // The party is keyed by user, so the network object is first resolved to its unit to get the
    // user id. Without a party or a known unit the answer is false.
    return partyState && unitStates->TryGetValue(*networkObjectId, unit) &&
           partyState->MemberStates.Contains(unit.UserId);
}

void PlayerMinimapIconReference::OnUnitStates(const StateChanged<Battle::UnitStates>&) {
    const bool isPvpModeActive = IsPvPModeActive();
    // Unit states also change for other reasons; an update goes out from here only when the PvP
    // flag has flipped.
    if (isPvpModeActive == wasPvpModeActive) {
        return;
    }
    wasPvpModeActive = isPvpModeActive;
    UpdateReference();
}

namespace {

// Opened when the memory lists it; empty when its container holds nothing, and, when the memory has no container for
// it, as the caller says.
ContainerFlags ReadContainerFlags(const Model::LocationStateProvider& location, int containerId,
                                  bool emptyWithoutContainer) {
    const State::LocationState& memory = *location.State;
    const State::ContainerState* container = memory.Containers.Find(containerId);
    return {.IsOpened = memory.OpenedContainers.Contains(containerId),
            .IsEmpty = container ? State::IsEmpty(container->Items) : emptyWithoutContainer};
}

} // namespace

MinimapIconReferenceConfig ContainerMinimapIconReference::GetConfigInternal() {
    // Remembers what this look is based on, for Refresh() to compare with. The opened flag is
    // tested first, so an unopened container shows as closed even when it is known to be empty.
    flags = ReadContainerFlags(*location, interactableObjectId->Value(), false);
    if (!flags.IsOpened) {
        return closed;
    }
    return flags.IsEmpty ? empty : opened;
}

void ContainerMinimapIconReference::Refresh() {
    // The new flags are not stored here: the update makes the controller ask for the config, and
    // GetConfigInternal() reads them afresh.
    if (ReadContainerFlags(*location, interactableObjectId->Value(), false) != flags) {
        UpdateReference();
    }
}

// Hides the icon without removing it: the object keeps its entry in the store, and a later update
// can show it again.
const MinimapIconReferenceConfig UnitContainerMinimapIconReference::Empty{.IsHidden = true};

MinimapIconReferenceConfig UnitContainerMinimapIconReference::GetConfigInternal() {
    // Passes true, unlike ContainerMinimapIconReference: a unit for which the location has no
    // container counts as empty, so its icon stays hidden until a container with items appears.
    isEmpty = ReadContainerFlags(*location, interactableObjectId->Value(), true).IsEmpty;
    return isEmpty ? Empty : normal;
}

void UnitContainerMinimapIconReference::Refresh() {
    if (ReadContainerFlags(*location, interactableObjectId->Value(), true).IsEmpty != isEmpty) {
        UpdateReference();
    }
}

MinimapIconReferenceConfig EquipmentMinimapIconReference::GetConfigInternal() {
    return equipmentStateProvider->IsRepaired() ? repaired : locked;
}

void EquipmentMinimapIconReference::OnEquipments(const StateChanged<State::EquipmentsState>&) {
    const bool isRepaired = equipmentStateProvider->IsRepaired();
    // Other equipment changes end here; only a switch between repaired and not repaired sends an
    // update.
    if (isRepaired == wasRepaired) {
        return;
    }
    wasRepaired = isRepaired;
    UpdateReference();
}

void UnitMinimapIconReference::Init() {
    // Looked up once and kept, so this has to run before a config is asked for. The result is null
    // for a unit id without a visual entry.
    entry = unitMinimapVisualRegistry->TryGet(unitIdProvider->UnitId);
}

MinimapIconReferenceConfig UnitMinimapIconReference::GetConfigInternal() {
    return deadMarker ? entry->DeadIconConfig : entry->AliveIconConfig;
}

void UnitMinimapIconReference::Refresh() {
    // A unit without a visual entry has no look to choose from, so it sends no update.
    if (entry) {
        UpdateReference();
    }
}

void MinimapIconsController::Init() {
    // Picks up the references that exist already; later ones arrive through OnReferenceDefined().
    // One that came both ways would just set the same key twice.
    for (const Ref<IMinimapIconReference>& reference : references) {
        UpdateMinimapIconReference(reference.Get());
    }
}

void MinimapIconsController::OnReferenceDefined(const IMinimapIconReference& reference) {
    // GetConfig() is not const, because some references remember in it what they read, so the
    // const of the parameter has to be cast away.
    UpdateMinimapIconReference(const_cast<IMinimapIconReference*>(&reference));
}

void MinimapIconsController::OnReferenceUndefined(const IMinimapIconReference& reference) {
    RemoveMinimapIconReference(&reference);
}

void MinimapIconsController::OnReferenceUpdated(const MinimapIconReferenceUpdatedEvent& updated) {
    UpdateMinimapIconReference(updated.Reference.Get());
}

void MinimapIconsController::OnBeforeBattleExit(const Model::BeforeBattleExit&) {
    store->Dispatch(MinimapIconsClearedEvent{});
}

void MinimapIconsController::UpdateMinimapIconReference(IMinimapIconReference* reference) {
    if (!reference) {
        return;
    }
    const Handle<Transform> transform = reference->FollowedTransform();
    // The transform is the key in the store, so without one there is nothing to file the icon
    // under.
    if (!transform) {
        return;
    }
    store->Dispatch(MinimapIconUpdatedEvent{.Target = transform, .Config = reference->GetConfig()});
}

void MinimapIconsController::RemoveMinimapIconReference(const IMinimapIconReference* reference) {
    if (!reference) {
        return;
    }
    // Has to be the same transform as at the last update, or the old icon would stay in the store.
    const Handle<Transform> transform = reference->FollowedTransform();
    if (!transform) {
        return;
    }
    store->Dispatch(MinimapIconRemovedEvent{.Target = transform});
}

void MinimapPlayerCounterController::OnFirstFrame() {
    const Rules::LocationEntry* location = locationRegistry->TryGet(currentLocationId->Value);
    // On an unknown location or one that is not a farm location, isActive stays false and
    // OnFrame() does nothing.
    if (!location || !Rules::IsFarmLocation(*location)) {
        return;
    }
    isActive = true;
    UpdateState();
}

void MinimapPlayerCounterController::OnFrame() {
    // The timer runs only while the published count is out of date, and it is not reset when the
    // count returns to the old value. If a change from 3 to 4 is undone after half an interval,
    // the next change waits only for the other half.
    if (!isActive || currentPlayersCount == playersCountData->Count) {
        return;
    }
    // A count of nobody was taken before the players had come into the battle, the player too: the first real count
    // is shown at once, and only its changes wait.
    if (currentPlayersCount == 0) {
        UpdateState();
        return;
    }
    timer += Clock::DeltaTime();
    // Changes within one interval are merged: going from 5 through 6 to 8 publishes just the 8.
    if (timer >= UPDATE_INTERVAL) {
        UpdateState();
    }
}

void MinimapPlayerCounterController::UpdateState() {
    // Restarted with each published count, so the next change waits for a full interval.
    timer = 0;
    currentPlayersCount = playersCountData->Count;
    store->Dispatch(Model::RuntimeLocationPlayerCountChangedEvent{.Value = currentPlayersCount});
}

} // namespace Orvane::Client::Minimap
