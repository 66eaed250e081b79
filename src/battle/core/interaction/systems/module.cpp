/*
 * Sets up the interaction part of the battle: the relay gets the codecs of three interaction
 * events, then the cast and replication systems join the registry of battle systems.
 */
#include "battle/core/interaction/systems/module.h"

#include "battle/core/interaction/interaction_network_events.h"
#include "battle/core/interaction/systems/registration.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using InteractActionParametersEventCodec = Relay::RecordCodec<InteractActionParametersEvent>;
using ResurrectInteractionDataEventCodec = Relay::RecordCodec<ResurrectInteractionDataEvent>;
using ExecuteOwnerEventCodec = Relay::RecordCodec<ExecuteOwnerEvent>;

} // namespace

void RegisterInteractionTypes(Module&) {
    // Done before the systems are added, so none of them can run while a codec is lacking.
    Relay::RegisterCodecs<InteractActionParametersEventCodec, ResurrectInteractionDataEventCodec,
                          ExecuteOwnerEventCodec>();

    SystemRegistry& systems = BattleSystems();
    AddInteractionCastSystems(systems);
    AddInteractionReplicationSystems(systems);
}

} // namespace Orvane::Battle
