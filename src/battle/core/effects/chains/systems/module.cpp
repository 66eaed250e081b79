/*
 * Sets up everything chains need at run time: the codecs of their network records, two system
 * groups, and the systems in them. One group runs during initialization, the other before the
 * group of the effects themselves, so chains are handled ahead of effects in both places.
 */
#include "battle/core/effects/chains/systems/module.h"

#include "battle/core/effects/chains/chain_network.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/systems/declarations.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using CreateEffectChainNetworkEventCodec = Relay::RecordCodec<CreateEffectChainNetworkEvent>;
using EffectChainSourceDataCodec = Relay::RecordCodec<EffectChainSourceData>;
using EffectChainTargetDataCodec = Relay::RecordCodec<EffectChainTargetData>;

// It also cleans up after the effects of a chain that was destroyed outright, even if that was the last one.
class EffectChainInitializeGroup final : public SystemGroup {
    void OnCreate() override { RequireAny(chains, effects); }

    Query<With<Core::EffectChainId>> chains{*this};
    Query<With<ParentEffectChain>> effects{*this};
};

// One living chain is enough to run it. Effects that outlive their chain need no pass here, since
// their clean-up belongs to the initialization group.
class EffectChainGroup final : public SystemGroup {
    Query<With<Core::EffectChainId>> chains{*this, Required};
};

} // namespace

void RegisterEffectChains(SystemRegistry& systems) {
    Relay::RegisterCodecs<CreateEffectChainNetworkEventCodec, EffectChainSourceDataCodec, EffectChainTargetDataCodec>();

    systems.Add<EffectChainInitializeGroup>().In<InitializationGroup>().Before<Systems::EffectInitializeGroup>();
    systems.Add<EffectChainGroup>().Before<Systems::EffectGroup>();
    AddChainInitializationSystems(systems);
    AddChainBindingSystems(systems);
    AddChainStageSystems(systems);
    AddChainTargetingSystem(systems);
    AddChainEffectCreationSystems(systems);
    // Some of these join NetworkSystemGroup instead of the two groups above.
    AddChainReplicationSystems(systems);
}

} // namespace Orvane::Battle
