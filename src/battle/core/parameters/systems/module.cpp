/*
 * Connects unit parameters to the rest of the battle. It registers the codecs for what travels
 * over the relay, then adds the systems that initialize and recalculate parameters, and last those
 * that observe the stats and exchange name, sex and stats between members. The exchange works in
 * pairs: a sending and a receiving system share one field of PlayerTemplate.
 */
#include "battle/core/parameters/systems/module.h"

#include "battle/core/parameters/change_observe_system.h"
#include "battle/core/parameters/parameter_network_events.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/systems/registration.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "relay/codecs/record_codec.h"
#include "rules/stats/module.h"
#include "rules/stats/stat_levels.h"

namespace Orvane::Battle {

void RegisterParameterTypes(Module&) {
    using Rules::StatsBufferElement, Rules::StatsList;

    using NameParameterCodec = Relay::RecordCodec<NameParameter, &NameParameter::Value>;
    using SexParameterCodec = Relay::RecordCodec<SexParameter, Relay::SentAs<std::uint8_t>(&SexParameter::Value)>;
    using EnergyShieldParameterCodec = Relay::RecordCodec<EnergyShieldParameter>;
    using ActionTimeNetworkEventCodec = Relay::RecordCodec<ActionTimeNetworkEvent>;
    using MoveSpeedNetworkEventCodec = Relay::RecordCodec<MoveSpeedNetworkEvent>;
    using StatsListCodec = NativeListCodec<StatsList>;
    // The sex is sent as a single byte, so its values must fit into 0 to 255.
    Relay::RegisterCodecs<NameParameterCodec, SexParameterCodec, EnergyShieldParameterCodec,
                          ActionTimeNetworkEventCodec, MoveSpeedNetworkEventCodec, StatsListCodec>();
    Rules::RegisterStatCodecs();

    SystemRegistry& systems = BattleSystems();
    AddBaseValueSystems(systems);
    AddInitUnitParametersSystem(systems);
    AddInitPlayerSystems(systems);
    AddRecalculationSystems(systems);

    // Observers run at the end of the simulation, after the systems that may still change what
    // they watch.
    systems.AddGroup<Systems::ObserveUnitParametersSystemGroup>().Last().Before(Sync::EndOfSimulation);
    systems.Add<ChangeObserveSystem<StatsBufferElement>>().Named("StatsChangeObserveSystem");

    // Returns nullopt for an empty name, so the sender gets no value instead of a blank one.
    const auto unlessEmpty = [](const NameParameter& name) {
        return name.Value.empty() ? std::nullopt : std::optional(name);
    };
    // Both halves of a pair must name the same template field, or a value would be read from where
    // another was written.
    systems.Add<SendStructureSystem<NameParameter>>(PlayerTemplate::Name, unlessEmpty).Named("SendNameSystem");
    systems.Add<ReceiveComponentSystem<NameParameter>>(PlayerTemplate::Name).Named("ReceiveNameSystem");
    systems.Add<SendStructureSystem<SexParameter>>(PlayerTemplate::Sex).Named("SendSexParameterSystem");
    systems.Add<ReceiveComponentSystem<SexParameter>>(PlayerTemplate::Sex).Named("ReceiveSexParameterSystem");
    // The buffer travels as one StatsList, and the receiver has to name the same list type to
    // unpack it.
    systems.Add<SendBufferSystem<StatsBufferElement, StatsList>>(PlayerTemplate::Stats).Named("SendStatsSystem");
    systems.Add<ReceiveComponentSystem<StatsBufferElement, StatsList>>(PlayerTemplate::Stats)
        .Named("ReceiveStatsSystem");
}

} // namespace Orvane::Battle
