/*
 * Builds the entity of an effect chain out of deferred commands. StartOwnChain looks up the
 * configuration and picks the archetype with Self, CreateEffectChain fills in the components, and
 * Place decides where the chain stands and what it follows. All commands for one chain go into the
 * same buffer, so it appears complete when the buffer is played back.
 */
#include "battle/core/effects/chains/chain_creation.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/replication/replica.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/system.h"
#include "rules/battle/effect_chain_chance_config.h"
#include "rules/battle/effect_chain_registry.h"

namespace Orvane::Battle::EffectUtils {
namespace {

Quaternion FacingOf(const EffectChainStart& start) {
    const Vector3 direction =
        start.Direction == Vector3() ? start.TargetPosition - start.SourcePosition : start.Direction;
    // A position or direction that is not finite, or so large that its square overflows, would
    // give a broken rotation; such a chain is left unturned.
    return std::isfinite(LengthSq(direction)) ? RotationFacing(direction) : IdentityRotation;
}

// EffectChainBindTarget is not in the archetype, so it is added here for the bindings that follow
// something. A chain bound to a position goes without it and stays where it was put. For a source
// or target entity the position is left at its default, as the place comes from the entity
// followed.
void Place(Ecs::CommandBuffer& commands, Ecs::Entity chain, Rules::EffectChainBinding binding,
           const EffectChainStart& start) {
    const Quaternion facing = FacingOf(start);
    switch (binding) {
    case Rules::EffectChainBinding::Position:
        commands.Set(chain, Ecs::LocalTransform{start.TargetPosition, facing});
        break;
    case Rules::EffectChainBinding::SourceEntity:
        commands.Set(chain, Ecs::LocalTransform{.Rotation = facing});
        commands.Add(chain, EffectChainBindTarget{start.Source.Entity});
        break;
    case Rules::EffectChainBinding::TargetEntity:
        commands.Set(chain, Ecs::LocalTransform{.Rotation = facing});
        commands.Add(chain, EffectChainBindTarget{start.Target});
        break;
    case Rules::EffectChainBinding::EffectEntity:
        // There is nothing to follow until the first effect exists.
        commands.Set(chain, Ecs::LocalTransform{start.SourcePosition, facing});
        // Added now but disabled, so that a target can be filled in later without adding a
        // component to a running chain.
        commands.Add(chain, EffectChainBindTarget{});
        commands.SetEnabled<EffectChainBindTarget>(chain, false);
        break;
    }
}

} // namespace

// Built on the first call and shared from then on. CritTag and EffectChainBindTarget are missing
// because not every chain has them.
const Ecs::Archetype& EffectChainComponents() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<Core::EffectChainId, Ecs::LinkedEntity, EffectLifeTime, EffectTickTargetBufferElement,
                         IndividualRandomData, EffectSource, Ecs::LocalTransform, EffectTarget,
                         EffectRequestBufferElement, HitTargetBufferElement, Core::DamageTypeId>();
    return components;
}

const Ecs::Archetype& OwnEffectChainComponents() {
    static const Ecs::Archetype components = [] {
        // A copy, so that Self does not get into the shared list.
        Ecs::Archetype own = EffectChainComponents();
        own.push_back(Ecs::ComponentType::Of<Self>());
        return own;
    }();
    return components;
}

bool ShouldCreateEffect(const Rules::EffectChainChanceConfig& config, IndividualRandomData& random) {
    return config.Chance >= 1 || config.Chance >= random.Value.NextFloat();
}

// The archetype must hold at least EffectChainComponents, since the values are set on components
// that are expected to be there.
Ecs::Entity CreateEffectChain(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Core::EffectChainId id,
                              const Rules::EffectChainEntry& entry, const EffectChainStart& start) {
    const Ecs::Entity chain = commands.CreateEntity(archetype);
    commands.Set(chain, id);
    commands.Set(chain, start.Source);
    // The countdown to the next tick starts at a whole period, not at zero.
    commands.Set(chain, EffectLifeTime{.TickLeft = entry.TickCount,
                                       .TickPeriod = entry.TickPeriod,
                                       .TimeLeft = entry.Duration,
                                       .TickTimeLeft = entry.TickPeriod});
    // The request buffer is enabled exactly while it holds a pass, and a new chain has none.
    commands.SetEnabled<EffectRequestBufferElement>(chain, false);
    commands.Set(chain, IndividualRandomData{start.Random});
    if (start.IsCrit) {
        commands.Add<CritTag>(chain);
    }
    commands.Set(chain, EffectTarget{.Entity = start.Target, .Position = start.TargetPosition});
    Place(commands, chain, entry.BindTo, start);
    commands.Set(chain, start.DamageType);
    return chain;
}

Ecs::Entity StartOwnChain(const Ecs::System& system, Core::EffectChainId id, const EffectChainStart& start) {
    // Looked up before anything is recorded, so an unknown id throws without leaving half a chain
    // in the buffer.
    const Rules::EffectChainEntry& entry = system.Singleton<Rules::EffectChainRegistry>().Get(id);
    return CreateEffectChain(system.Commands(Ecs::Sync::EndOfSimulation), OwnEffectChainComponents(), id, entry, start);
}

} // namespace Orvane::Battle::EffectUtils
