/*
 * Checks which of four unit type ids a UnitInGameTypeIdProvider gives the unit of its group: 1 for
 * the player, 2 for a foe, 3 for a party member, 4 for neutral. The fixture puts the player's unit
 * on team 1 and publishes the shared unit states through the store. The tests then move the other
 * unit or its user, step a frame, and read the id or count the change events heard; the step comes
 * before each check.
 */
#include <gtest/gtest.h>

#include "battle/core/units/unit_root.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "client/party/custom_party_members_state.h"
#include "client/party/module.h"
#include "client/party/unit_relation_provider.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/units/unit_config_registry.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Client::Party {
namespace {

const Relay::NetworkObjectId Player = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Other = Relay::NetworkObjectId::CreateMemberObjectId(2, 2, 1);
const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};

// A provider on the unit Other, which the tests move between teams, the party and the battle.
struct UnitRelation : Testing::ContainerTest {
    UnitRelation() {
        TypeRegistry::AddModule("orvane.client.party", &RegisterPartyTypes);
        Catalog::Get().AddFile("tests/unit_relation.blueprint", R"(<UnitInGameTypeIdProvider playerTypeId="1"
            enemyTypeId="2" friendlyTypeId="3" neutralTypeId="4"/>)");
        units = MakeRef<Battle::UnitStates>();
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Player;
        store->Dispatch(InitializeState(units), InitializeState(inGame),
                        InitializeState::Of<CustomPartyMembersState>());
        SetUnit(Player, 1);
        group->Define(Other);
        heard = Add<Testing::Heard<Battle::UnitTypeIdChanged>>();
    }

    void SetUnit(const Relay::NetworkObjectId& id, int team, Core::UserId user = {}) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        // The counter is shared by all units and grows on each call, so no two writes carry the
        // same revision.
        unit.Revision = ++revision;
        unit.TeamId = team;
        unit.UserId = user;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    Handle<UnitInGameTypeIdProvider> AddProvider(const Relay::NetworkObjectId& id) {
        // The constructor has already defined Other, so it is withdrawn first; the group then
        // holds one object id when the provider is created.
        group->Undefine(Other);
        group->Define(id);
        const auto provider = Instantiate(*Content::Load<UnitInGameTypeIdProvider>("tests/unit_relation"), group);
        StepFrame();
        return provider;
    }

    Ref<Battle::UnitStates> units;
    Handle<Testing::Heard<Battle::UnitTypeIdChanged>> heard;
    std::int64_t revision = 0;
};

TEST_F(UnitRelation, TheUnitIsSeenAsAFoeAPartyMemberOrNeutral) {
    const auto provider = AddProvider(Other);
    EXPECT_EQ(provider->UnitTypeId(), Core::UnitTypeId(4)) << "not in the battle yet";
    struct Step {
        const char* What;
        int Team;
        bool InParty;
        int Expected;
    };
    for (const Step& step : {
             Step{"another team", 2, false, 2},
             Step{"a party member on another team", 2, true, 3},
             Step{"the player's team, not in the party", 1, false, 4},
         }) {
        // Membership goes by user id, so the unit carries Bob's. The second step changes only the
        // party and turns 2 into 3. The third takes Bob out and puts him on the player's team 1,
        // which gives 4: a shared team alone does not make a friend.
        SetUnit(Other, step.Team, Bob);
        store->Dispatch(step.InParty ? StoreEvent(CustomPartyMemberStateAddedEvent{.UserId = Bob})
                                     : StoreEvent(CustomPartyMemberStateRemovedEvent{.UserId = Bob}));
        StepFrame();
        EXPECT_EQ(provider->UnitTypeId(), Core::UnitTypeId(step.Expected)) << step.What;
    }
}

TEST_F(UnitRelation, ThePlayersOwnUnitIsThePlayer) {
    const auto provider = AddProvider(Player);
    EXPECT_EQ(provider->UnitTypeId(), Core::UnitTypeId(1));
}

TEST_F(UnitRelation, ChangesInOneFrameAreLookedAtOnceAndAnUnchangedTypeSaysNothing) {
    const auto provider = AddProvider(Other);
    // Events heard during the set-up are counted out.
    const std::size_t before = heard->Events.size();
    SetUnit(Other, 2);
    SetUnit(Other, 3);
    StepFrame();
    EXPECT_EQ(heard->Events.size(), before + 1);
    // Team 3 to team 4 is still not team 1, so the id stays 2 and no event may follow.
    SetUnit(Other, 4);
    StepFrame();
    EXPECT_EQ(heard->Events.size(), before + 1) << "still a foe";
}

} // namespace
} // namespace Orvane::Client::Party
