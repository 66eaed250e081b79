#pragma once

#include "client/party/custom_party_members_state.h"
#include "model/match/group_match_making_state.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/containers/player_items_interface.h"
#include "rules/locations/location_entrance_price_registry.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::GlobalMap {

enum class LocationEntranceError { None, NotEnoughReputation, NotEnoughItems, WaitMembers };
ORVANE_ENUM(LocationEntranceError, None, NotEnoughReputation, NotEnoughItems, WaitMembers)

struct LocationEntranceCheck {
    LocationEntranceError Error = LocationEntranceError::None;
    Model::IReputationRestrictionsProvider::Restriction Restriction; // the one not met
};

// What the entrance to a location is checked against.
struct LocationEntranceInputs {
    const Model::GroupMatchMakingState& MatchMaking;
    const Model::CustomPartyLocationIncomingRequestState& PartyLocationRequest;
    const Party::CustomPartyMembersState& PartyMembers;
    const Model::IReputationRestrictionsProvider& Restrictions;
    Rules::IPlayerItems& PlayerItems;
    const Rules::LocationRegistry& Locations;
    const Rules::LocationEntrancePriceRegistry& EntrancePrices;
};

namespace LocationEntranceRules {

// All zero for a location without a price.
Rules::LocationEntrancePriceEntry GetEntrancePrice(const Rules::LocationEntrancePriceRegistry& prices,
                                                   Core::LocationId locationId);
bool IsFree(Rules::IPlayerItems& playerItems);
// What the player holds of the price's item: in the containers, or as a currency.
std::uint32_t GetOwnedCount(Rules::IPlayerItems& playerItems, Core::ItemId itemId);
// Whether the entrance is to be paid now: a paid location, outside the tutorial's free screens.
bool IsPaidNow(const Rules::LocationEntrancePriceEntry& price, Rules::IPlayerItems& playerItems);
bool IsGroupEntrance(const Model::CustomPartyState& party, const Rules::LocationEntry& location);
// Whether a group search or a party's location request is under way.
bool IsSearchPending(const LocationEntranceInputs& inputs);

// The first rule that the entrance breaks. A pending search or party request waives only the wait for the members:
// the reputation and the price are asked for all the same.
LocationEntranceCheck GetEntranceError(const LocationEntranceInputs& inputs, bool isGroupEntrance,
                                       Core::LocationId locationId);

} // namespace LocationEntranceRules

} // namespace Orvane::Client::GlobalMap
