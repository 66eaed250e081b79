/*
 * Lets the player pick where to go after leaving a location. OnDefined gathers the registries and
 * providers into one services object, hands the configured places to the container of cards and
 * starts loading their pictures. Each state change works out again whether the window is active
 * and, while it is, passes new snapshots to the container; OnRender then just shows or hides the
 * view. A click on a card comes back through OnChangeClick, which closes the window and sends the
 * chosen destination to the store, for a location after a reputation check and, if its node is
 * locked, the unlock events.
 */
#include "client/match_flow/location_exit_notification.h"

#include "core/content/content_extensions.h"
#include "rules/global_map/global_map_extensions.h"
#include "rules/quests/quest_validation_utils.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::MatchFlow {

using Rules::NotificationType;

void LocationExitNotificationRootUIComponent::OnCreate() {
    backgroundButton->OnClick.Subscribe(this, &LocationExitNotificationRootUIComponent::Back);
    closeButton->OnClick.Subscribe(this, &LocationExitNotificationRootUIComponent::Back);
    // Hides the view at once instead of waiting for the first render; a window that is already
    // active is left alone.
    if (!internalState.IsActive) {
        toggler->ForceSetVisible(false);
    }
}

void LocationExitNotificationRootUIComponent::OnDefined() {
    services = MakeRef<LocationChangeServices>();
    services->LocalizationProvider = Ref<Configuration::ILocalizationProvider>(localizationProvider);
    services->TimeProvider = Ref<Core::ITimeProvider>(timeProvider);
    services->GlobalMapProvider = Ref<Rules::GlobalMapProvider>(globalMapProvider);
    services->GlobalMapNodeRegistry = Ref<Rules::GlobalMapNodeRegistry>(globalMapNodeRegistry);
    services->GlobalMapNodeVisualRegistry = Ref<Rules::GlobalMapNodeVisualRegistry>(globalMapNodeVisualRegistry);
    services->LocationRegistry = Ref<Rules::LocationRegistry>(locationRegistry);
    services->LocationVisualRegistry = Ref<Rules::LocationVisualRegistry>(locationVisualRegistry);
    services->NpcShopRepairRegistry = Ref<Rules::NpcShopRepairRegistry>(npcShopRepairRegistry);
    services->QuestRegistry = Ref<Rules::QuestRegistry>(questRegistry);
    services->ReputationRestrictionsProvider =
        Ref<Model::IReputationRestrictionsProvider>(reputationRestrictionsProvider);
    services->TutorialRestrictionProvider =
        Ref<Rules::ITutorialQuestChainRestrictionProvider>(tutorialRestrictionProvider);
    // The places and the click handler don't depend on the state, so they are set here once.
    // OnStateChanges fills in the quest, the snapshots and the services on the same container.
    const auto edit = UpdateComponent(locationChangeContainer);
    edit->LocationChangeParameters = UI::SharedList<LocationChangeParameters>(locations);
    edit->OnClick = {this, &LocationExitNotificationRootUIComponent::OnChangeClick};
    KeepThePicturesLoaded();
}

// A card whose picture is first asked for when the window opens would show empty until it has loaded.
void LocationExitNotificationRootUIComponent::KeepThePicturesLoaded() {
    // A filled list means the loads were already started, so a second call adds neither loads nor
    // releases.
    if (!pictures.empty()) {
        return;
    }
    for (const LocationChangeParameters& place : locations) {
        // The entry for the global map is not looked up as a location. It ends with a null visual
        // and is skipped, like a location without a node or a node without a visual.
        const std::optional<Core::GlobalMapNodeId> node =
            place.IsGlobalMap ? std::nullopt : globalMapProvider->TryGetGlobalMapNodeByLocationId(place.LocationId);
        const Rules::GlobalMapNodeVisualEntry* visual = node ? globalMapNodeVisualRegistry->TryGet(*node) : nullptr;
        if (!visual) {
            continue;
        }
        for (const AssetReference& picture : {visual->SmallIllustration, visual->Icon}) {
            if (picture.IsSet()) {
                // Each load is matched by one entry in the list, and OnDestroyed releases once per
                // entry. A picture shared by two places is therefore loaded twice and released
                // twice.
                Core::ContentExtensions::LoadAssetSafeAsync<Render::Sprite>(picture);
                pictures.push_back(picture);
            }
        }
    }
}

void LocationExitNotificationRootUIComponent::OnDestroyed() {
    for (const AssetReference& picture : pictures) {
        Core::ContentExtensions::ReleaseSafe(picture);
    }
    RootUIComponent::OnDestroyed();
}

void LocationExitNotificationRootUIComponent::OnStateChanges() {
    // A missing block state counts as not blocked.
    const bool isBlocked = currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked();
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                                   NotificationType::LocationExit, *store, !isBlocked);
    // While the window is inactive the container keeps its last values, and the quest check below
    // is not run.
    if (!internalState.IsActive) {
        return;
    }
    const Core::QuestId quest =
        currentState.QuestTrackingRuntimeState
            ? Model::QuestTrackingUtils::GetCurrentTrackingQuest(*currentState.QuestTrackingRuntimeState)
            : Core::QuestId();
    // Without tracking state the id is a default one. When the registry has no entry for the id,
    // quest targeting is simply off.
    const Rules::QuestEntry* questEntry = questRegistry->TryGet(quest);
    const auto edit = UpdateComponent(locationChangeContainer);
    edit->ActiveQuestId = quest;
    edit->IsQuestTargetingActive =
        questEntry && Rules::QuestValidationUtils::AreQuestRequirementsMet(*playerItems, questEntry);
    edit->Snapshots = {.PlayerLocationState = currentState.PlayerLocationState,
                       .GlobalMapState = currentState.GlobalMapState,
                       .GlobalMapSelectionState = currentState.GlobalMapSelectionState,
                       .DiariesState = currentState.DiariesState,
                       .NpcRepairsState = currentState.NpcRepairsState,
                       .TutorialState = currentState.TutorialState,
                       .PlayerTimeState = currentState.PlayerTimeState};
    edit->Services = services;
}

void LocationExitNotificationRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
}

void LocationExitNotificationRootUIComponent::Back() {
    // Nothing is hidden here directly: None replaces the notification in the store, and IsActive
    // changes when OnStateChanges next runs.
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void LocationExitNotificationRootUIComponent::OnChangeClick(bool isGlobalMap, Core::LocationId locationId) {
    // Closing comes first for both choices, so the window also goes away when TryChangeLocation
    // turns the location down.
    Back();
    if (isGlobalMap) {
        store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToGlobalMap());
        return;
    }
    TryChangeLocation(locationId);
}

void LocationExitNotificationRootUIComponent::TryChangeLocation(Core::LocationId locationId) {
    const Core::GlobalMapNodeId node = globalMapProvider->GetGlobalMapNodeByLocationId(locationId);
    // A node without a restriction passes. With one, too little reputation ends the attempt before
    // anything is dispatched, so neither the unlock nor the destination goes out.
    if (const auto restriction = reputationRestrictionsProvider->TryGetRestriction(node);
        restriction &&
        !reputationRestrictionsProvider->IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
        return;
    }
    const Ref<State::GlobalMapState> map = store->Get<State::GlobalMapState>();
    const State::NodeState* nodeState = map ? map->NodeStates.Find(node) : nullptr;
    // A missing map or node state counts as not locked. The unlock goes out before the
    // destination, so the order of these two dispatches matters.
    if (nodeState && nodeState->IsLocked) {
        AskUnlockNode(node);
    }
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToLocation(locationId));
}

// The transitions are read from the state before the unlock applies.
void LocationExitNotificationRootUIComponent::AskUnlockNode(Core::GlobalMapNodeId globalMapNodeId) {
    const Ref<State::GlobalMapState> map = store->Get<State::GlobalMapState>();
    store->Dispatch(Rules::GlobalMapExtensions::GetUnlockEvents(*globalMapNodeRegistry, *map, globalMapNodeId));
}

} // namespace Orvane::Client::MatchFlow
