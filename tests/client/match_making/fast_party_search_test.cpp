/*
 * Checks the quick group button of the hub: when it is in view, which locations it asks for, and
 * what a tap does instead when a search is not allowed. The fixture loads the built content, puts
 * the player at the camp with the map active and opens four nodes, then shows the button. Tests
 * change the store by events, tap, and read the outcome from the popup state or from the two
 * listeners, which keep the requests and PvP changes they heard. Those lists grow over a whole
 * test, so an unchanged count proves that a tap sent nothing.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/match_making/fast_party_search.h"
#include "client/match_making/module.h"
#include "configuration/core/location_constant.h"
#include "core/container/module.h"
#include "model/battle/player_input_events.h"
#include "model/match/location_requests.h"
#include "model/popups/text_popup_state.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::MatchMaking {
namespace {

using Core::IdOf;
using Core::LocationId;

// The same names serve below as node ids in Open, but a LocationId and a GlobalMapNodeId are
// separate types, so each use makes its own id from the name.
const LocationId Crypt = IdOf<LocationId>("ember_crypt");
const LocationId Pines = IdOf<LocationId>("whispering_pines");
const LocationId Market = IdOf<LocationId>("greywatch_market");
const LocationId Camp = Configuration::LocationConstant::HomeLocationId;

class AnsweredGeo final : public Model::IGeoService {
public:
    // The coroutine awaits nothing and gives the same country each time, so availability does not
    // depend on where the test runs.
    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override { co_return Model::GeoInfo{.CountryCode = "DE"}; }
};

// The sample game's map and locations, on the global map with every node of the party locations open.
struct FastPartySearch : Testing::UITest {
    FastPartySearch() {
        Render::Screen::SetSize(2400, 1080);
        Testing::DefineBuiltContent(*group);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.client.match_making", &RegisterMatchMakingTypes);
        Build<Rules::GlobalMapProvider>();
        DefineNew<Testing::OpenReputation>(std::uint8_t{1});
        DefineNew<Testing::TestTime>();
        // The service gets an empty list of filters, so no filter closes a location in these
        // tests.
        DefineNew<Rules::AvailabilityService>(std::vector<Ref<Rules::IAvailabilityFilter>>());
        Build<MatchMakingAvailabilityProvider>(Ref<Model::IGeoService>(MakeRef<AnsweredGeo>()));
        store->Dispatch(InitializeState::Of<Model::GroupMatchMakingState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<Model::PlayerInGameState>(),
                        InitializeState::Of<Model::TextPopupState>(), InitializeState::Of<State::GlobalMapState>(),
                        InitializeState(At(Camp, true)));
        // All four nodes are open, so a location missing from a search was left out for its own
        // properties and not for a closed node.
        for (const char* node : {"ember_crypt", "whispering_pines", "greywatch_market", "lantern_camp"}) {
            Open(node);
        }
        // The listeners are added before the button is shown and tapped, so the first request is
        // already counted.
        searches = Add<Testing::Heard<Model::LocationsMatchMakingRequest>>();
        pvpChanges = Add<Testing::Heard<Model::ChangePlayerPVPModeEvent>>();
        Show(
            R"(<UICanvas name="Hub" order="8"><Use from="ui/match_making/fast_party_search" anchor="BottomLeft" at="32 32"/></UICanvas>)");
        StepFrames(2);
    }

    static Ref<State::PlayerLocationState> At(LocationId location, bool onTheMap) {
        auto state = MakeRef<State::PlayerLocationState>();
        state->CurrentLocationId = location;
        state->IsGlobalMapActive = onTheMap;
        return state;
    }

    // Dispatches without stepping a frame; a caller that looks at the view afterwards has to step
    // one itself.
    void Open(std::string_view node) {
        store->Dispatch(State::NodeInitEvent{.NodeId = IdOf<Core::GlobalMapNodeId>(node), .IsEnabled = true});
    }

    // The location event is sent even if the player already stands there. Stand(Camp, true) at the
    // camp thus still counts as a move, which the test of the later node relies on.
    void Stand(LocationId location, bool onTheMap) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = location},
                        State::GlobalMapIsActiveStateChangedEvent{.IsActive = onTheMap});
        StepFrame();
    }

    // Needs at least one search to have been heard, since back() on an empty vector is undefined.
    std::vector<LocationId> LastSearch() const { return searches->Events.back().LocationIds; }

    Handle<Testing::Heard<Model::LocationsMatchMakingRequest>> searches;
    Handle<Testing::Heard<Model::ChangePlayerPVPModeEvent>> pvpChanges;
};

// The crypt's raid is left out for its paid entrance, the market for being a hub and the camp for being played alone.
TEST_F(FastPartySearch, SearchesTheOpenPartyLocationsWithAFreeEntrance) {
    ASSERT_TRUE(IsShown("View"));
    EXPECT_EQ(TextOf("Value"), "0");
    EXPECT_FALSE(IsShown("Locked"));
    Testing::Picture::Take("client/match_making/fast_party_search");
    Testing::Player::TapText("Quick group");
    ASSERT_EQ(searches->Events.size(), 1u);
    EXPECT_EQ(LastSearch(), (std::vector{Pines}));

    store->Dispatch(Model::GroupMatchMakingActiveSearchersCountChangedEvent{.ActiveSearchers = 12});
    StepFrame();
    EXPECT_EQ(TextOf("Value"), "12");
}

// The list is built again at a change of the map only once the player has moved since it was built.
TEST_F(FastPartySearch, ANodeOpenedLaterCountsOnceThePlayerMoves) {
    // A fresh map state drops the nodes that the fixture opened, so the party search starts with
    // nothing to offer and the view hides.
    store->Dispatch(InitializeState::Of<State::GlobalMapState>());
    Stand(Camp, true);
    EXPECT_FALSE(IsShown("View"));
    Open("whispering_pines");
    StepFrame();
    EXPECT_FALSE(IsShown("View"));
    Stand(Camp, true);
    // The market gives the change of the map that follows the move. Being a hub it adds nothing to
    // the search, so the result holds just Pines, whose node was opened before the move.
    Open("greywatch_market");
    StepFrame();
    ASSERT_TRUE(IsShown("View"));
    Testing::Player::TapText("Quick group");
    EXPECT_EQ(LastSearch(), (std::vector{Pines}));
}

TEST_F(FastPartySearch, IsHiddenInABattleAndShownInATownOrOnTheMap) {
    Stand(Crypt, false);
    EXPECT_FALSE(IsShown("View"));
    Stand(Market, false);
    EXPECT_TRUE(IsShown("View"));
    // The crypt hid the view a moment ago; with the same location, the active map alone brings it
    // back.
    Stand(Crypt, true);
    EXPECT_TRUE(IsShown("View"));
}

TEST_F(FastPartySearch, APartyOrARunningSearchLocksItAndTellsWhyInsteadOfSearching) {
    // The stage Complete still counts as a running search, so the button locks and a tap explains
    // why.
    store->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = Model::PartyFindStageType::Complete});
    StepFrame();
    EXPECT_TRUE(IsShown("Locked"));
    Testing::Player::TapText("Quick group");
    EXPECT_EQ(store->Get<Model::TextPopupState>()->Text, "A search for a group is already running");

    // The stage is still Complete here, so both reasons hold at once, and the text about the party
    // is the one that must win.
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Core::UserId(Guid::New())});
    StepFrame();
    Testing::Player::TapText("Quick group");
    EXPECT_EQ(store->Get<Model::TextPopupState>()->Text, "Leave your party to search for a group");
    EXPECT_TRUE(searches->Events.empty());
}

// On the map the player has no unit yet, which is no PvP mode; a unit in PvP mode asks to leave it instead.
TEST_F(FastPartySearch, APlayerInPvPModeIsAskedToLeaveItAndAPlayerWithoutAUnitSearches) {
    const auto player = Relay::NetworkObjectId::CreateMemberObjectId(3, 7, 1);
    // The player now has an object id, but the fixture put no UnitStates in the store, so no unit
    // can be found for it and the tap must search as usual.
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = player});
    StepFrame();
    Testing::Player::TapText("Quick group");
    EXPECT_EQ(searches->Events.size(), 1u);

    auto units = MakeRef<Battle::UnitStates>();
    // The unit is stored under the id dispatched above; under another id the player would still
    // count as having no unit.
    units->LookupRef().GetOrCreateRef(player).IsPvPModeActive = true;
    store->Dispatch(InitializeState(units));
    Testing::Player::TapText("Quick group");
    EXPECT_EQ(pvpChanges->Events.size(), 1u);
    // Still the one search from the first tap: the second tap asked to change the mode and sent no
    // request.
    EXPECT_EQ(searches->Events.size(), 1u);
}

} // namespace
} // namespace Orvane::Client::MatchMaking
