/*
 * Runs a table of cases through LocationEntranceRules::GetEntranceError and compares the errors it
 * returns. A stub of the reputation interfaces, small registries built from JSON and plain state
 * objects supply the inputs. Each Case goes through the fixture's Check, which writes the row into
 * that shared state, gathers it into LocationEntranceInputs and asks for the verdict. The table
 * also pins the order of the rules, with reputation reported before the fee. Two further tests
 * cover a price in gold and a screen made free.
 */
#include <gtest/gtest.h>

#include "client/global_map/location_panel/location_entrance.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::GlobalMap {
namespace {

// These ids must match the keys 1, 2 and 3 of the registries that the fixture builds. Solo has a
// reputation restriction and a price, Raid a price only, and OtherRaid neither until the currency
// test adds a price.
constexpr Core::LocationId Solo{1};
constexpr Core::LocationId Raid{2};
constexpr Core::LocationId OtherRaid{3};
const Core::UserId Friend{Guid::FromBytes(std::string(16, 'f'))};

// One restriction, on the solo location, met or not as the test says.
class LocationReputation final : public Model::IReputationRestrictionsProvider,
                                 public Rules::IReputationRestrictionService {
public:
    bool enough = true;

private:
    // The same progress is given for any restriction id: 5 passes the requirement of 3 below, 1
    // falls short of it.
    int GetProgress(Core::ReputationRestrictionId) const override { return enough ? 5 : 1; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return table; }
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId location) const override {
        // An empty optional means that the location asks for no reputation, so enough = false
        // changes nothing for Raid or OtherRaid.
        return location == Solo ? std::optional(Restriction{Core::ReputationRestrictionId(40), 3}) : std::nullopt;
    }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 1; }

    OrderedMap<Core::GlobalMapNodeId, Restriction> table;
};

struct Case {
    const char* name;
    Core::LocationId location;
    bool enoughReputation;
    std::uint32_t essence;
    Model::PartyFindStageType search;
    bool partyRequest;
    Core::LocationId memberIn; // 0: the member is on the map
    LocationEntranceError expected;
};

struct LocationEntrance : Testing::PlayerItemsTest {
    LocationEntrance() {
        locations = Testing::MakeRegistry<Rules::LocationRegistry>(
            R"({"1": {"MatchType": "Solo"}, "2": {"MatchType": "Raid"}, "3": {"MatchType": "Raid"}})");
        // fmt reads doubled braces as literal ones, and {0} puts the id of essence into both
        // prices. Location 3 gets no entry, which the last row of the table relies on.
        prices = Testing::MakeRegistry<Rules::LocationEntrancePriceRegistry>(fmt::format(
            R"({{"1": {{"IsPaidEntrance": true, "Price": {{"Id": {0}, "Count": 5}}}},
                 "2": {{"IsPaidEntrance": true, "Price": {{"Id": {0}, "Count": 5}}}}}})",
            Testing::ItemIdOf("essence").Value));
        // Check writes through Find(Friend), so the entry has to exist before its first call.
        members.MemberStates.Add(Friend, {});
    }

    LocationEntranceCheck Check(const Case& test) {
        // Every input that a row names is written anew, since one fixture serves all rows in turn:
        // a value left from the row before could decide the next verdict.
        reputation->enough = test.enoughReputation;
        // With 0 essence the slot gets wood, which no price asks for, so the essence of an earlier
        // row does not stay behind.
        player.Put(Testing::InPocket(0),
                   test.essence > 0 ? Testing::ItemOf("essence", test.essence) : Testing::ItemOf("wood"));
        matchMaking.Stage = test.search;
        // A request names Raid whatever location the row enters; a default id stands for no
        // request.
        request.LocationId = test.partyRequest ? Raid : Core::LocationId();
        // OnGlobalMap is derived from memberIn so that the two cannot contradict each other: 0
        // gives true, 3 gives false.
        members.MemberStates.Find(Friend)->LocationState = {.LocationId = test.memberIn,
                                                            .OnGlobalMap = test.memberIn == Core::LocationId()};
        const LocationEntranceInputs inputs{.MatchMaking = matchMaking,
                                            .PartyLocationRequest = request,
                                            .PartyMembers = members,
                                            .Restrictions = *reputation,
                                            .PlayerItems = playerItems,
                                            .Locations = *locations,
                                            .EntrancePrices = *prices};
        const bool group = test.location != Solo;
        return LocationEntranceRules::GetEntranceError(inputs, group, test.location);
    }

    Ref<LocationReputation> reputation = MakeRef<LocationReputation>();
    Ref<Rules::LocationRegistry> locations;
    Ref<Rules::LocationEntrancePriceRegistry> prices;
    Model::GroupMatchMakingState matchMaking;
    Model::CustomPartyLocationIncomingRequestState request;
    Party::CustomPartyMembersState members;
};

using Error = LocationEntranceError;
using Stage = Model::PartyFindStageType;

// Before the fault was mended a pending search or party request let every entrance through.
constexpr Case Cases[] = {
    {"free of every rule", Solo, true, 5, Stage::None, false, {}, Error::None},
    {"short of reputation", Solo, false, 5, Stage::None, false, {}, Error::NotEnoughReputation},
    {"short of the fee", Solo, true, 4, Stage::None, false, {}, Error::NotEnoughItems},
    {"reputation before the fee", Solo, false, 0, Stage::None, false, {}, Error::NotEnoughReputation},
    {"searching, short of reputation", Solo, false, 5, Stage::Searching, false, {}, Error::NotEnoughReputation},
    {"search failed, short of the fee", Solo, true, 0, Stage::Failed, false, {}, Error::NotEnoughItems},
    {"party request, short of the fee", Raid, true, 0, Stage::None, true, {}, Error::NotEnoughItems},
    {"a member in another raid", Raid, true, 5, Stage::None, false, OtherRaid, Error::WaitMembers},
    {"a member in this raid", Raid, true, 5, Stage::None, false, Raid, Error::None},
    {"a member in a solo location", Raid, true, 5, Stage::None, false, Solo, Error::None},
    {"searching waives the wait", Raid, true, 5, Stage::Complete, false, OtherRaid, Error::None},
    {"a party request waives the wait", Raid, true, 5, Stage::None, true, OtherRaid, Error::None},
    {"no price, no fee", OtherRaid, true, 0, Stage::None, false, {}, Error::None},
};

TEST_F(LocationEntrance, ChecksReputationThenFeeThenTheParty) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the row's name in the message tells
    // which one failed.
    for (const Case& test : Cases) {
        const LocationEntranceCheck check = Check(test);
        EXPECT_EQ(EnumToString(check.Error), EnumToString(test.expected)) << test.name;
        if (test.expected == Error::NotEnoughReputation) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(check.Restriction, (Rules::ReputationRestriction{Core::ReputationRestrictionId(40), 3}));
        }
    }
}

TEST_F(LocationEntrance, AFeeInACurrencyIsPaidFromThePurse) {
    // Adds the price that OtherRaid lacks in the fixture, so it has to come before the first
    // Check.
    Testing::AddEntries(*prices,
                        fmt::format(R"({{"3": {{"IsPaidEntrance": true, "Price": {{"Id": {0}, "Count": 30}}}}}})",
                                    Testing::ItemIdOf("gold").Value));
    EXPECT_EQ(EnumToString(Check({"", OtherRaid, true, 0, Stage::None, false, {}, Error::None}).Error),
              "NotEnoughItems");
    player.Give("gold", 30);
    EXPECT_EQ(EnumToString(Check({"", OtherRaid, true, 0, Stage::None, false, {}, Error::None}).Error), "None");
}

TEST_F(LocationEntrance, TheTutorialsFreeScreenWaivesTheFee) {
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::LocationInfo});
    // Without the event this row would end in NotEnoughItems, as 0 essence stands against a price
    // of 5.
    EXPECT_EQ(EnumToString(Check({"free", Solo, true, 0, Stage::None, false, {}, Error::None}).Error), "None");
    EXPECT_FALSE(LocationEntranceRules::IsPaidNow(LocationEntranceRules::GetEntrancePrice(*prices, Solo), playerItems));
}

} // namespace
} // namespace Orvane::Client::GlobalMap
