/*
 * Builds battle worlds inside container groups and steps them together on one driven clock. A solo
 * world calculates by itself, while joined worlds talk through a single relay that is started at
 * first need and settled at the early update of each frame. Systems are chosen from what the
 * registered folders offer, so folders and registries come first, then worlds, then steps. The
 * fixture keeps the worlds and disposes them at the end of the test.
 */
#include "support/battle/battle_test_fixture.h"

#include <set>

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/replication/templates.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "battle/core/world/systems/module.h"
#include "battle/core/world/systems/server_time_systems.h"
#include "core/network/core_codecs.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/relay/client/ostrel_client.h"
#include "platform/scene/frame_loop.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

using namespace Battle;

// Mirror's objects are of a template that no system makes entities of.
constexpr std::uint16_t UnwatchedTemplate = 9999;

// A group is itself an entry and may be listed after its members, so passes repeat until one adds
// nothing. If A is in B, B is in SimulationGroup and A is listed first, the first pass places B,
// the second A, and the third ends the loop.
SystemRegistry SystemsThatHaveTheirGroups() {
    std::set<std::string> placed = {"InitializationGroup", "SimulationGroup", "FixedStepGroup", "PresentationGroup"};
    for (std::size_t known = 0; known != placed.size();) {
        known = placed.size();
        for (const Ecs::SystemEntry& entry : BattleSystems().Entries()) {
            if (placed.contains(entry.GroupName())) {
                placed.insert(entry.Name());
            }
        }
    }
    SystemRegistry systems;
    for (const Ecs::SystemEntry& entry : BattleSystems().Entries()) {
        if (placed.contains(entry.Name())) {
            systems.Add(entry);
        }
    }
    return systems;
}

} // namespace

BattleTest::BattleTest(std::initializer_list<RegisterFunction> folders) {
    Core::RegisterCoreCodecs();
    TypeRegistry::AddModule("orvane.battle.world", &RegisterWorldTypes);
    TypeRegistry::AddModule("orvane.battle.replication", &RegisterReplicationTypes);
    for (const RegisterFunction folder : folders) {
        // The number of modules so far keeps the folders' names apart: with 7 registered, the next
        // is "orvane.battle.7".
        TypeRegistry::AddModule(fmt::format("orvane.battle.{}", TypeRegistry::Modules().size()), folder);
    }
}

BattleTest::~BattleTest() = default;

void BattleTest::TearDown() {
    // Worlds go first, while the relay and the groups they were built with still exist. The
    // subscription ends next, as its callback uses this fixture.
    for (const Ref<Ecs::World>& world : worlds) {
        world->Dispose();
    }
    settling = {};
    ContainerTest::TearDown();
}

Ecs::World& BattleTest::CreateWorld(bool isConnected) {
    const Handle<GameGroup> gameGroup = Spawn<GameGroup>();
    const Handle<BattleGroup> battleGroup = Spawn<BattleGroup>(gameGroup);

    const auto initializer = MakeRef<EcsWorldInitializer>(group->Cast<IBlueprintSource>());
    // The list is taken as it stands now, so a registry defined later does not reach this world.
    initializer->Registries = registries;
    initializer->IsConnectedToServer = isConnected;
    initializer->Groups = {gameGroup, battleGroup};
    const Ref<Ecs::World> world = initializer->CreateWorld("Battle", SystemsThatHaveTheirGroups());
    worlds.push_back(world);
    // The initializer needs the group to create the world, so the world can be defined in the
    // group only afterwards.
    battleGroup->Define(MakeRef<EcsWorld>(world));
    return *world;
}

Ecs::World& BattleTest::StartSolo() {
    Ecs::World& world = CreateWorld(false);
    SwitchServerTimeToEmbedded(world);
    world.CreateEntityWith(IsCalculatingAllowed{});
    return world;
}

Ecs::World& BattleTest::Join() {
    const Ref<Relay::NetworkClient> client = RelayServer().Connect(RelayServer().AddMember());
    client->AttachToRoom();
    Ecs::World& world = CreateWorld(true);
    // ClientOf finds the client through this entity, so it works for joined worlds and not for
    // solo ones.
    CreateNetworkClientEntity(world, client);
    StartNetworkUpdates(world);
    Step(2);
    return world;
}

LoopbackRelay& BattleTest::RelayServer() {
    if (!relay) {
        relay = std::make_unique<LoopbackRelay>();
        settling = FrameLoop::Subscribe(Phase::EarlyUpdate, Action([this] { SettleRelay(); }));
        // The subscription first acts in the next frame, but the caller may connect a member at
        // once, so the relay gets its clock here too.
        SettleRelay();
    }
    return *relay;
}

void BattleTest::SettleRelay() {
    // The relay counts whole milliseconds: 1.5 s becomes 1500.
    relay->SetClock(RoundToInt<std::uint64_t>(Clock::PreciseRealTime() * 1000));
    LoopbackRelay::Settle();
    // Or what one world sends could reach the next in this very frame, as the threads happen to run.
    Relay::hold_arrivals();
}

void BattleTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        StepFrame(FixedStepSeconds);
    }
}

void BattleTest::StepFor(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame. StepFor(0.5) runs
    // 25 frames.
    Step(RoundToInt(seconds / FixedStepSeconds));
}

Relay::NetworkClient& BattleTest::ClientOf(const Ecs::World& world) {
    return *world.Singleton<NetworkClientComponent>().Value;
}

void BattleTest::Mirror(Ecs::World& owner, Entity original, Ecs::World& other, Entity copy) {
    // The object arrives first and alone: fields that come in the batch of a creation count as part of it.
    const Relay::NetworkObject object = ClientOf(owner).NewObjectBuilder(UnwatchedTemplate, AccessGroups::User).Build();
    Step();
    // Both entities name the same relay object, which is what ties the copy to the original. Only
    // the original keeps `Self`, so just one world treats the unit as its own.
    for (const auto& [world, entity] : {std::pair(&owner, original), std::pair(&other, copy)}) {
        world->Add(entity, Replica{object});
        world->Add(entity, BattleObjectId{object.ObjectId});
    }
    owner.Add<Self>(original);
    other.Remove<Self>(copy);
    Step(3);
}

} // namespace Orvane::Testing
