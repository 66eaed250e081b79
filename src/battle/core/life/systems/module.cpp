#include "battle/core/life/systems/module.h"

#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/registration.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using LifeCycleStateCodec = Relay::RecordCodec<LifeCycleState>;
using KnockdownTimeCodec = Relay::RecordCodec<KnockdownTime>;

} // namespace

void RegisterLifeTypes(Module&) {
    Relay::RegisterCodecs<LifeCycleStateCodec, KnockdownTimeCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.AddGroup("KnockdownInitSystemGroup").In("InitializationGroup");
    systems.AddGroup("KnockdownSystemGroup").Before("HealGroup");
    systems.AddGroup("DestroySystemGroup").Last().Before(Sync::EndOfSimulation);
    AddHealthSystems(systems);
    AddLifeCycleSystems(systems);
    AddKnockdownSystems(systems);
    AddResurrectionSystems(systems);
    AddLifeReplicationSystems(systems);
    AddDestructionSystems(systems);
}

} // namespace Orvane::Battle
