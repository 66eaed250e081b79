/*
 * Checks how the party in the store follows the player entities of the world. The systems reach
 * the store through an entity that holds a reference to it, so the test makes that entity first,
 * then adds players and steps once for the members to be written.
 */
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/client/units/systems/module.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "model/party/battle_party_state.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

const Relay::NetworkObjectId BobsId = Relay::NetworkObjectId::CreateMemberObjectId(3, 2, 1);
const Relay::NetworkObjectId AnnsId = Relay::NetworkObjectId::CreateMemberObjectId(4, 1, 1);

struct BattlePartySystems : Testing::BattleTest {
    BattlePartySystems() : BattleTest({&RegisterClientUnitTypes}) {
        store->Dispatch(InitializeState::Of<Model::BattlePartyState>());
    }

    const OrderedSet<Relay::NetworkObjectId>& Members() const { return store->Get<Model::BattlePartyState>()->Members; }
};

TEST_F(BattlePartySystems, AnotherClientsPlayerJoinsThePartyAndLeavesWithItsTombstone) {
    Ecs::World& world = StartSolo();
    world.CreateEntityWith(StoreReference{store});
    const Entity bob = world.CreateEntityWith(Player{}, UserIdComponent{}, Replica{{.ObjectId = BobsId}});
    // Ann differs from Bob only by the tag for the local player, and the next entity by having no
    // user, so these alone keep the two out.
    world.CreateEntityWith(Player{}, UserIdComponent{}, Replica{{.ObjectId = AnnsId}}, Self{});
    world.CreateEntityWith(Player{}, Replica{{.ObjectId = Relay::NetworkObjectId::CreateRoomObjectId(9)}});
    Step();
    EXPECT_EQ(std::vector(Members().begin(), Members().end()), std::vector{BobsId})
        << "the local player and a player without a user are not of the party";

    // Bob's entity is not destroyed here: the tombstone alone is enough to take his id out of the
    // party.
    world.Add(bob, DestroyTombstone{});
    Step();
    EXPECT_TRUE(Members().empty());
}

} // namespace
} // namespace Orvane::Battle
