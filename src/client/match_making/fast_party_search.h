/*
 * Declares the fast search button together with the state it follows and the state it derives.
 * Snapshots supply the inputs and their revisions; the internal state keeps the results, so that
 * costly lists need not be rebuilt on each change. OnStateChanges fills the internal state,
 * OnRender turns it into visible widgets, and OnSearchClick sends its list as a request. The
 * registries are read for configuration, while the two providers of restrictions and matchmaking
 * permission narrow it to this player.
 */
#pragma once

#include <memory>
#include <vector>

#include "client/match_making/match_making_availability_provider.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/match/group_match_making_state.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/availability/availability_service.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/client_core/fast_party_search_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/location_entrance_price_registry.h"
#include "rules/locations/location_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchMaking {

// The unit states are not followed: they are read when the button is pressed.
struct FastPartySearchCurrentState {
    // Supplies the node states from which the list is built; its revision tells OnStateChanges
    // that the map has changed.
    Snapshot<State::GlobalMapState> GlobalMapState;
    // Decides whether the button fits the place, and its revision is stored with the list.
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    // May be empty, in which case the searcher count is shown as 0.
    Snapshot<Model::GroupMatchMakingState> FindPartyState;
    Snapshot<State::DiariesState> DiariesState;
    // A party counts only if it has members; an empty one neither locks the button nor stops a
    // search.
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
};

struct FastPartySearchInternalState {
    // Written by OnStateChanges and read by OnRender, so both the visibility and the early return
    // there follow one decision.
    bool IsActive = false;
    // Set in OnDefined; its opening rules are tested against the current time.
    Rules::FastPartySearchEntry FastPartySearchEntry;
    // Built once from configuration.
    std::shared_ptr<const OrderedMap<Core::GlobalMapNodeId, std::vector<Core::LocationId>>> NodeToLocationsMap;
    // Never changed once built: a rebuild makes a new list. No list until the first build.
    UI::SharedList<Core::LocationId> AvailableForSearchLocationIds;
    // Revision of the player's location at which the list was built, not that of the last render.
    std::uint64_t PlayerLocationRevision = 0;
    // Last global map revision handled by OnStateChanges. It starts at 0, so a first revision of 1
    // counts as a change.
    std::uint64_t GlobalMapStateRevision = 0;

    // The configuration entry takes no part in the comparison. The node map is compared by
    // pointer, which is enough because it is not altered after it is stored.
    bool operator==(const FastPartySearchInternalState& other) const {
        return IsActive == other.IsActive && PlayerLocationRevision == other.PlayerLocationRevision &&
               GlobalMapStateRevision == other.GlobalMapStateRevision &&
               NodeToLocationsMap == other.NodeToLocationsMap &&
               AvailableForSearchLocationIds == other.AvailableForSearchLocationIds;
    }
};

// One button that searches a group in every party location open to the player now, with the number of players who
// search at the moment. Shown on the global map and in locations that are no battle.
class FastPartySearchRootUIComponent final
    : public UI::RootUIComponent<FastPartySearchCurrentState, FastPartySearchInternalState> {
public:
    void OnSearchClick();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void InitNodeToLocationsMap();
    // May replace the list, so references into the old one must not be kept across a call.
    void UpdateAvailableForSearchLocationIds();
    bool IsSuitableLocation() const;
    bool IsPvPModeActive() const;
    void ShowMessage(Core::UILocalizationId id);

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictions;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::FastPartySearchRegistry> fastPartySearchRegistry;
    // Looked up with TryGet: a location with no entry is left out of the search and is no place
    // for the button.
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationEntrancePriceRegistry> locationEntrancePriceRegistry;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<MatchMakingAvailabilityProvider> matchMakingAvailabilityProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> activeUsersValueText;
    Handle<SceneObject> lockedIndicator;
    // Only its position is used, to place the message popups beside the button.
    Handle<Canvas::RectTransform> messageRect;
    // Shown when a click finds a search already running.
    Core::UILocalizationId searchInProgressMessageId;
    // Shown when a click finds the player in a party with members.
    Core::UILocalizationId leaveGroupId;
    Handle<Canvas::Button> searchButton;

    ORVANE_FIELDS(globalMapProvider, reputationRestrictions, availabilityService, timeProvider, fastPartySearchRegistry,
                  locationRegistry, locationEntrancePriceRegistry, locationKindRegistry, localizationProvider,
                  matchMakingAvailabilityProvider, viewToggler, activeUsersValueText, lockedIndicator, messageRect,
                  searchInProgressMessageId, leaveGroupId, searchButton)
    ORVANE_METHODS(OnSearchClick)
};

} // namespace Orvane::Client::MatchMaking
