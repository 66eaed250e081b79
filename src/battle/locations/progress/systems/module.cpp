/*
 * Registers what the progress of a location needs: the codecs of its two records, then the systems
 * for progress, for its replication and for the final chests, all in the registry shared by the
 * battle.
 */
#include "battle/locations/progress/systems/module.h"

#include "battle/locations/progress/final_container.h"
#include "battle/locations/progress/location_progress.h"
#include "battle/locations/progress/systems/registration.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {

void RegisterLocationProgressTypes(Module&) {
    using LocationOpponentsProgressCodec = Relay::RecordCodec<LocationOpponentsProgress>;
    using FinalContainerOpenNetworkEventCodec = Relay::RecordCodec<FinalContainerOpenNetworkEvent>;
    // The state of a chest has no codec here, since it travels as a plain number.
    Relay::RegisterCodecs<LocationOpponentsProgressCodec, FinalContainerOpenNetworkEventCodec>();

    SystemRegistry& systems = BattleSystems();
    AddProgressSystems(systems);
    AddProgressReplicationSystems(systems);
    AddFinalContainerSystems(systems);
}

} // namespace Orvane::Battle
