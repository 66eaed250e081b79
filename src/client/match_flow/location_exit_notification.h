/*
 * Declares the window for choosing a destination, the store state it watches and the flag it
 * derives from that state. Most of the snapshots are passed on to the cards, while the rest serve
 * the window itself. State changes set the flag and rendering applies it to the toggler; clicks
 * leave through the store. Picture references are gathered when the window is defined and released
 * when it is destroyed.
 */
#pragma once

#include <vector>

#include "client/match_flow/location_change_elements.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::MatchFlow {

// LocationExitBlockState and QuestTrackingRuntimeState may be empty: the exit then counts as not
// blocked, and the tracked quest is a default id.
struct LocationExitNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<Model::GlobalMapSelectionState> GlobalMapSelectionState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::LocationExitBlockState> LocationExitBlockState;
    Snapshot<Model::LocationExitIntentState> LocationExitIntentState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTrackingRuntimeState;
};

struct LocationExitNotificationInternalState {
    bool IsActive = false;
};

// The window that asks where to go from here: the global map or one of the locations set on it. A choice sets the
// destination of the exit.
class LocationExitNotificationRootUIComponent final
    : public UI::RootUIComponent<LocationExitNotificationCurrentState, LocationExitNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // The back key, the close button and the background.
    void Back() override;
    // Receives the clicks from the card container. The location id is ignored when isGlobalMap is
    // true.
    void OnChangeClick(bool isGlobalMap, Core::LocationId locationId);
    void TryChangeLocation(Core::LocationId locationId);
    // State::GlobalMapState must already be in the store, because it is dereferenced here.
    // TryChangeLocation meets this by calling only after it has found the node's state in that
    // map.
    void AskUnlockNode(Core::GlobalMapNodeId globalMapNodeId);

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDestroyed() override;
    void KeepThePicturesLoaded();

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::GlobalMapNodeVisualRegistry> globalMapNodeVisualRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::NpcShopRepairRegistry> npcShopRepairRegistry;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Handle<UI::ViewToggler> toggler;
    // The places on offer. They are set from outside through the field list, and both the cards
    // and the picture loading read them.
    std::vector<LocationChangeParameters> locations;
    Handle<LocationChangeElementsContainerUIComponent> locationChangeContainer;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> closeButton;

    // Created in OnDefined, which has to run before an active state change hands it to the
    // container.
    Ref<LocationChangeServices> services;
    // The icons and pictures of the places' cards, loaded while the window is hidden so that it opens with them.
    std::vector<AssetReference> pictures;

    // The services and pictures members are not listed; this class fills them itself.
    ORVANE_FIELDS(playerItems, globalMapProvider, reputationRestrictionsProvider, globalMapNodeRegistry, questRegistry,
                  localizationProvider, timeProvider, globalMapNodeVisualRegistry, locationRegistry,
                  locationVisualRegistry, npcShopRepairRegistry, tutorialRestrictionProvider, toggler, locations,
                  locationChangeContainer, backgroundButton, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::MatchFlow
