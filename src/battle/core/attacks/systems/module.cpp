/*
 * Registers the systems of weapon attacks and the pair that replicates the attack parameters.
 * Sending and receiving share one field and turn the attack type into a number and back, so the
 * two conversions must stay inverse to each other.
 */
#include "battle/core/attacks/systems/module.h"

#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/attacks/systems/declarations.h"
#include "battle/core/attacks/systems/registration.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

// The other members learn only which attack of the series to show; the hit reaches them as a damage event.
void AddAttackReplicationSystems(SystemRegistry& systems) {
    // The enumerator's numeric value is what travels, so members must agree on the numbering of
    // SeriesAttackType.
    const auto toNumber = [](const AttackActionParameters& attack) {
        return static_cast<std::int64_t>(attack.SeriesAttackType);
    };
    const auto fromNumber = [](std::int64_t number) {
        return AttackActionParameters{static_cast<Rules::SeriesAttackType>(number)};
    };
    // Both systems run last in the group, so their mutual order has to be stated. If the removal
    // came first, the parameters would be off before they were sent.
    systems.Add<SendLongSystem<AttackActionParameters>>(UnitBaseFields::AttackActionParameters, toNumber)
        .Named("SendAttackActionParametersSystem")
        .In<Systems::ActionFixedStepSystemGroup>()
        .Last()
        .Before<Systems::RemoveAttackActionParametersSystem>();
    systems
        .Add<ReceiveComponentSystem<AttackActionParameters, std::int64_t>>(UnitBaseFields::AttackActionParameters,
                                                                           fromNumber)
        .Named("ReceiveAttackActionParametersSystem");
}

} // namespace

void RegisterAttackTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    AddAttackCastSystems(systems);
    AddAttackCooldownSystems(systems);
    AddAttackReplicationSystems(systems);
}

} // namespace Orvane::Battle
