/*
 * Decides whether the player may enter a location and, if not, for which reason. GetEntranceError
 * runs the rules in a fixed order, reputation, price, then party members, and stops at the first
 * one broken; the small functions above it answer the single questions. Nothing is kept between
 * calls, so the result holds only for the inputs as they were.
 */
#include "client/global_map/location_panel/location_entrance.h"

#include "rules/items/player_items_index.h"

namespace Orvane::Client::GlobalMap::LocationEntranceRules {

Rules::LocationEntrancePriceEntry GetEntrancePrice(const Rules::LocationEntrancePriceRegistry& prices,
                                                   Core::LocationId locationId) {
    const Rules::LocationEntrancePriceEntry* entry = prices.TryGet(locationId);
    // The result is returned by value, so a location without an entry can get a default one, which
    // IsPaidNow treats as not paid.
    return entry ? *entry : Rules::LocationEntrancePriceEntry{};
}

bool IsFree(Rules::IPlayerItems& playerItems) {
    // The question is put for the LocationInfo screen whichever screen the player is on.
    return playerItems.IsFree(Rules::ScreenType::LocationInfo);
}

std::uint32_t GetOwnedCount(Rules::IPlayerItems& playerItems, Core::ItemId itemId) {
    // Both stores are added up: 2 in the containers and 3 as currency count as 5.
    return Rules::GetItemCount(playerItems, itemId) + playerItems.GetCurrencyCount(itemId);
}

bool IsPaidNow(const Rules::LocationEntrancePriceEntry& price, Rules::IPlayerItems& playerItems) {
    return price.IsPaidEntrance && !IsFree(playerItems);
}

bool IsGroupEntrance(const Model::CustomPartyState& party, const Rules::LocationEntry& location) {
    return !party.Members.empty() && location.MatchType == Rules::MatchType::Raid;
}

bool IsSearchPending(const LocationEntranceInputs& inputs) {
    // A default LocationId stands for no request.
    return inputs.MatchMaking.Stage != Model::PartyFindStageType::None ||
           inputs.PartyLocationRequest.LocationId != Core::LocationId();
}

LocationEntranceCheck GetEntranceError(const LocationEntranceInputs& inputs, bool isGroupEntrance,
                                       Core::LocationId locationId) {
    if (const auto restriction = inputs.Restrictions.TryGetRestriction(locationId);
        restriction &&
        !inputs.Restrictions.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
        return {.Error = LocationEntranceError::NotEnoughReputation, .Restriction = *restriction};
    }
    const Rules::LocationEntrancePriceEntry price = GetEntrancePrice(inputs.EntrancePrices, locationId);
    // Holding exactly the price is enough: 5 of 5 passes, 4 of 5 does not.
    if (IsPaidNow(price, inputs.PlayerItems) && GetOwnedCount(inputs.PlayerItems, price.Price.Id) < price.Price.Count) {
        return {.Error = LocationEntranceError::NotEnoughItems};
    }
    if (IsSearchPending(inputs) || !isGroupEntrance) {
        return {};
    }
    // Filled by the call below and compared only if that call returns true, which the order around
    // && ensures. Members who are already in this very location do not hold the entrance up.
    Core::LocationId memberLocation;
    if (Party::CustomPartyMembersUtils::AnyMemberInGroupLocation(inputs.PartyMembers, inputs.Locations,
                                                                 memberLocation) &&
        memberLocation != locationId) {
        return {.Error = LocationEntranceError::WaitMembers};
    }
    return {};
}

} // namespace Orvane::Client::GlobalMap::LocationEntranceRules
