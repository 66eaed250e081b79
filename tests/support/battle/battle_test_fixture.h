#pragma once

#include <memory>

#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/types/registry.h"
#include "platform/ecs/world.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Relay {
class NetworkClient;
}

namespace Orvane::Testing {

class LoopbackRelay;

// Real battle worlds that hold the systems of some folders, and are stepped without drawing. See docs/battle.md.
class BattleTest : public ContainerTest {
public:
    static constexpr double FixedStepSeconds = 0.02;

    // Sets the one entry of a registry.
    template <class Registry>
    void ConfigureSingleton(std::string_view json = "{}") {
        Registry& registry = Configure<Registry>();
        const Value entry = ReadEntry(json, TypeOf<typename Registry::Entry>());
        registry.Count() == 0 ? registry.Add(Core::ConfigId(1), entry) : registry.Replace(Core::ConfigId(1), entry);
    }

    // A battle in local play: no relay, IsCalculatingAllowed, and the game time for a server time.
    Ecs::World& StartSolo();
    // One more member of a battle on a real relay, attached to the room. What it sends in a frame is received in the
    // next, and takes effect at the start of the one after: Step(3) carries a change across.
    Ecs::World& Join();

    // Frames of exactly one fixed step each, for all worlds.
    static void Step(int frames = 1);
    static void StepFor(double seconds);

    static Vector3 PositionOf(const Ecs::World& world, Ecs::Entity entity) {
        return world.Get<Ecs::LocalTransform>(entity).Position;
    }

    // Gives an entity of one member `Self` and a relay object, and makes an entity of another member its copy. Steps
    // until the copy has received what the original's senders send.
    static void Mirror(Ecs::World& owner, Ecs::Entity original, Ecs::World& other, Ecs::Entity copy);

    static Relay::NetworkClient& ClientOf(const Ecs::World& world);
    // Starts it, if nobody has joined yet.
    LoopbackRelay& RelayServer();

protected:
    // The world and replication are always there. A system whose group is in none of the folders is left out.
    explicit BattleTest(std::initializer_list<RegisterFunction> folders = {});
    ~BattleTest() override;

    void TearDown() override;

    // The registries that Configure defines go to each world started after: the first call for a class must come
    // before a world is started.
    void OnRegistryDefined(const Ref<Configuration::IConfigRegistry>& registry) override {
        registries.push_back(registry);
    }

private:
    Ecs::World& CreateWorld(bool isConnected);
    void SettleRelay();

    std::vector<Ref<Configuration::IConfigRegistry>> registries;
    std::vector<Ref<Ecs::World>> worlds;
    std::unique_ptr<LoopbackRelay> relay;
    ScopedSubscription settling;
};

} // namespace Orvane::Testing
