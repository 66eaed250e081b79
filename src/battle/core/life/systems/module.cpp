/*
 * Sets up everything about life in a battle: the codecs for its network types, the groups that
 * order the frame, and then the systems themselves.
 */
#include "battle/core/life/systems/module.h"

#include "battle/core/healing/systems/declarations.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using LifeCycleStateCodec = Relay::RecordCodec<LifeCycleState>;
using KnockdownTimeCodec = Relay::RecordCodec<KnockdownTime>;

} // namespace

void RegisterLifeTypes(Module&) {
    // KnockdownTime is sent as a structure, so its codec has to be known before the first
    // knockdown is published.
    Relay::RegisterCodecs<LifeCycleStateCodec, KnockdownTimeCodec>();

    SystemRegistry& systems = BattleSystems();
    // The groups come first because the functions below place their systems in them or order
    // against them.
    systems.AddGroup<Systems::KnockdownInitSystemGroup>().In<InitializationGroup>();
    systems.AddGroup<Systems::KnockdownSystemGroup>().Before<Systems::HealGroup>();
    systems.AddGroup<Systems::DestroySystemGroup>().Last().Before(Sync::EndOfSimulation);
    AddHealthSystems(systems);
    AddLifeCycleSystems(systems);
    AddKnockdownSystems(systems);
    AddResurrectionSystems(systems);
    AddLifeReplicationSystems(systems);
    AddDestructionSystems(systems);
}

} // namespace Orvane::Battle
