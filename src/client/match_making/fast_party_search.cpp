/*
 * Offers one button that requests matchmaking for a whole list of locations. Configuration is
 * first reduced to a map from nodes to eligible locations; that map is then filtered by the
 * player's open nodes and by what matchmaking allows. State changes decide whether the button is
 * active, and rendering only shows that decision with the searcher count and the lock. A click
 * checks for a party, a running search and PvP mode before it sends the request. The configuration
 * entry has to be set in OnDefined before OnStateChanges reads its opening rules.
 */
#include "client/match_making/fast_party_search.h"

#include <fmt/format.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/match_making/group_match_making_notification.h"
#include "core/container/static_group.h"
#include "model/battle/player_input_events.h"
#include "model/global_map/global_map_node_utils.h"
#include "model/match/location_requests.h"
#include "model/popups/text_popup_state.h"
#include "platform/canvas/rect_transform.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Client::MatchMaking {

void FastPartySearchRootUIComponent::OnCreate() {
    searchButton->OnClick.Subscribe(this, &FastPartySearchRootUIComponent::OnSearchClick);
    // Stands until the first active render, since OnRender returns before the count while the
    // button is hidden.
    activeUsersValueText->SetText("0");
}

void FastPartySearchRootUIComponent::OnDefined() {
    UpdateInternalState()->FastPartySearchEntry = fastPartySearchRegistry->GetSingleton();
}

// Which locations of each node a fast search may take: those with a party match type and a free entrance, whose kind
// is marked for it.
void FastPartySearchRootUIComponent::InitNodeToLocationsMap() {
    // Configuration is walked once; later calls reuse the stored map.
    if (internalState.NodeToLocationsMap) {
        return;
    }
    auto map = std::make_shared<OrderedMap<Core::GlobalMapNodeId, std::vector<Core::LocationId>>>();
    for (const auto& [location, node] : globalMapProvider->LocationsToNodes()) {
        const Rules::LocationEntrancePriceEntry* price = locationEntrancePriceRegistry->TryGet(location);
        // A location without a price entry counts as free.
        if (price && price->IsPaidEntrance) {
            continue;
        }
        const Rules::LocationEntry* entry = locationRegistry->TryGet(location);
        if (!entry || entry->MatchType == Rules::MatchType::Solo) {
            continue;
        }
        if (!locationKindRegistry->Get(entry->LocationKind).IncludeIntoFastPartySearch) {
            continue;
        }
        // Locations of one node are gathered under one key: if 5 and 8 both belong to node 2, the
        // first adds {5} and the second makes it {5, 8}. A node with no eligible location gets no
        // key at all.
        if (std::vector<Core::LocationId>* locations = map->Find(node)) {
            locations->push_back(location);
        } else {
            map->Add(node, {location});
        }
    }
    // Published only when complete. From here on it is held through a pointer to const, so readers
    // may share it.
    UpdateInternalState()->NodeToLocationsMap = std::move(map);
}

void FastPartySearchRootUIComponent::UpdateAvailableForSearchLocationIds() {
    const std::uint64_t locationRevision = currentState.PlayerLocationState.Revision;
    // The test for a list is needed beside the revision: the stored revision starts at 0, and a
    // first call at revision 0 must still build.
    if (internalState.AvailableForSearchLocationIds && locationRevision == internalState.PlayerLocationRevision) {
        return;
    }
    // Has to come before the loop, which reads the map through a pointer that is null until the
    // first build.
    InitNodeToLocationsMap();
    std::vector<Core::LocationId> locations;
    // Without global map state an empty list is stored, which keeps the button inactive.
    if (currentState.GlobalMapState) {
        const State::GlobalMapState& globalMap = *currentState.GlobalMapState;
        for (const auto& [node, nodeState] : globalMap.NodeStates) {
            if (!Model::GlobalMapNodeUtils::IsNodeAvailable(node, *reputationRestrictions, globalMap)) {
                continue;
            }
            const std::vector<Core::LocationId>* nodeLocations = internalState.NodeToLocationsMap->Find(node);
            // An open node may have nothing but solo, paid or unmarked locations, and then has no
            // key in the map.
            if (!nodeLocations) {
                continue;
            }
            for (const Core::LocationId location : *nodeLocations) {
                if (matchMakingAvailabilityProvider->IsMatchMakingAllowed(location)) {
                    locations.push_back(location);
                }
            }
        }
    }
    // The list and the revision it was built at are written together, as the check at the top
    // relies on the pair.
    auto state = UpdateInternalState();
    state->AvailableForSearchLocationIds = UI::SharedList<Core::LocationId>(std::move(locations));
    state->PlayerLocationRevision = locationRevision;
}

void FastPartySearchRootUIComponent::OnStateChanges() {
    const std::uint64_t globalMapRevision = currentState.GlobalMapState.Revision;
    if (globalMapRevision != internalState.GlobalMapStateRevision) {
        UpdateAvailableForSearchLocationIds();
        UpdateInternalState()->GlobalMapStateRevision = globalMapRevision;
    }
    // All three must hold: something to search, a fitting place and open rules. The time is read
    // when this method runs.
    const bool isActive =
        !internalState.AvailableForSearchLocationIds.IsEmpty() && IsSuitableLocation() &&
        availabilityService->IsAvailable(internalState.FastPartySearchEntry.OpenRules, timeProvider->Current());
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
    }
    // Asked for even when IsActive stays the same, because the count, the search stage or the
    // party may have changed.
    ScheduleRender();
}

// On the global map, or in a location that is no battle.
bool FastPartySearchRootUIComponent::IsSuitableLocation() const {
    if (!currentState.PlayerLocationState) {
        return false;
    }
    const State::PlayerLocationState& location = *currentState.PlayerLocationState;
    // Checked before the location, so an open map is enough whatever the current location is.
    if (location.IsGlobalMapActive) {
        return true;
    }
    const Rules::LocationEntry* entry = locationRegistry->TryGet(location.CurrentLocationId);
    // A location missing from the registry is treated as unsuitable.
    return entry && !Rules::IsBattle(*entry);
}

void FastPartySearchRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // While hidden, the lock and the count keep their last values; the next active render sets
    // both again.
    if (!internalState.IsActive) {
        return;
    }
    const bool isSearching = GroupMatchmakingUtils::IsSearchActive(currentState.FindPartyState);
    const bool inParty = currentState.PartyState && Model::HasMembers(*currentState.PartyState);
    // The lock only shows that a click will not search; OnSearchClick makes the same two checks
    // and tells the player why.
    lockedIndicator->SetActive(isSearching || inParty);
    const std::uint32_t searchers = currentState.FindPartyState ? currentState.FindPartyState->ActiveSearchers : 0;
    activeUsersValueText->SetText(fmt::format("{0}", searchers));
}

void FastPartySearchRootUIComponent::OnSearchClick() {
    // Comes first, so a player who is both in a party and searching is told to leave the group.
    if (currentState.PartyState && Model::HasMembers(*currentState.PartyState)) {
        ShowMessage(leaveGroupId);
        return;
    }
    if (GroupMatchmakingUtils::IsSearchActive(currentState.FindPartyState)) {
        ShowMessage(searchInProgressMessageId);
        return;
    }
    // This click asks for a change of PvP mode and starts no search.
    if (IsPvPModeActive()) {
        Send<StaticGroup>(Model::ChangePlayerPVPModeEvent::Instance());
        return;
    }
    UpdateAvailableForSearchLocationIds();
    // Taken after the update, which may put a new list in place of the old one.
    const auto& locations = internalState.AvailableForSearchLocationIds;
    Send<StaticGroup>(Model::LocationsMatchMakingRequest{.LocationIds = {locations.begin(), locations.end()}});
}

// The button stands on the global map, where the player may have no unit yet: no unit is no PvP mode.
bool FastPartySearchRootUIComponent::IsPvPModeActive() const {
    if (!currentState.PlayerInGameState) {
        return false;
    }
    const Ref<Battle::UnitStates> units = store->Get<Battle::UnitStates>();
    Battle::UnitState unit;
    // The unit is read only after the lookup has filled it; a missing unit state or unit ends the
    // test as false.
    return units && units->TryGetValue(currentState.PlayerInGameState->Id, unit) && unit.IsPvPModeActive;
}

void FastPartySearchRootUIComponent::ShowMessage(Core::UILocalizationId id) {
    // The pointer cast gives null when the group is no screen group, and the popup then gets an
    // empty root handle.
    auto* screenGroup = dynamic_cast<UI::ScreenGroup*>(&Group());
    store->Dispatch(Model::TextPopupChangedEvent{.Text = localizationProvider->GetLocalizedString(id),
                                                 .Position = messageRect->Position(),
                                                 .Root = screenGroup ? Handle<GroupComponent>(screenGroup)
                                                                     : Handle<GroupComponent>(),
                                                 .Anchor = Model::TextPopupAnchor::Left});
}

} // namespace Orvane::Client::MatchMaking
