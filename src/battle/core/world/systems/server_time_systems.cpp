/*
 * Keeps the ServerTimeProvider singleton current, from the relay or from the local clock. Both
 * systems write the same singleton, so a switch to embedded time adds the one and turns the other
 * off.
 */
#include "battle/core/world/systems/server_time_systems.h"

#include "battle/core/replication/network_client_component.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/server_time_provider.h"
#include "battle/core/world/systems/declarations.h"
#include "platform/base/clock.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {
namespace {

// Both systems call this when created, and the check keeps the later one from making a second
// singleton.
void EnsureServerTime(EntityManager& entities) {
    if (!entities.HasSingleton<ServerTimeProvider>()) {
        entities.CreateEntityWith(ServerTimeProvider{});
    }
}

// The relay's time changes only when packets arrive, and not at all while the client is detached.
class ServerTimeProviderSystem final : public System {
    void OnCreate() override {
        Require<NetworkClientComponent>();
        EnsureServerTime(*this);
    }

    void OnUpdate() override {
        const Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        ServerTimeProvider& server = WriteSingleton<ServerTimeProvider>();
        // While detached, the old time is used again, which the next line takes for no new report.
        // The cast keeps the fraction: 1500 ms become 1.5 s, not 1.
        const double time = client.IsAttached() ? static_cast<double>(client.GetServerTimeInMs()) / 1000 : server.Time;
        // This must compare before Time is overwritten. With Time at 10, SmoothTime at 10.04 and a
        // frame of 0.02, an unchanged report gives 10.06, while a report of 10.05 sets SmoothTime
        // to 10.05.
        server.SmoothTime = time == server.Time ? server.SmoothTime + DeltaTime() : time;
        server.Time = time;
    }
};

class EmbeddedServerTimeProviderSystem final : public System {
    void OnCreate() override { EnsureServerTime(*this); }
    void OnUpdate() override { WriteSingleton<ServerTimeProvider>() = {Clock::PreciseTime(), Clock::PreciseTime()}; }
};

} // namespace

void AddServerTimeSystems(SystemRegistry& systems) {
    systems.AddGroup<Systems::ServerTimeSystemGroup>().First();
    systems.Add<ServerTimeProviderSystem>().In<Systems::ServerTimeSystemGroup>();
}

void SwitchServerTimeToEmbedded(Ecs::World& world) {
    world.AddSystem(Ecs::SystemEntry::Of<EmbeddedServerTimeProviderSystem>().In<Systems::ServerTimeSystemGroup>());
    world.GetSystem<ServerTimeProviderSystem>().SwitchOff();
}

} // namespace Orvane::Battle
