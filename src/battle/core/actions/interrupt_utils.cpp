/*
 * Turns a source of interrupts into an InterruptActionRequest, which InterruptActionSystem carries
 * out.
 */
#include "battle/core/actions/interrupt_utils.h"

#include "battle/core/actions/action_components.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle {

void InterruptActionJob::Execute(Ecs::EntityManager& entities, Ecs::Entity unit) const {
    const ActionData& action = entities.Get<ActionData>(unit);
    // One shared bit is enough. From a source of priority 0, an action of priority 1 runs on.
    if (InterruptUtils::HasFlag(action.InterruptMask, InterruptFlags) && action.Priority <= Priority) {
        entities.SetEnabled<InterruptActionRequest>(unit, true);
    }
}

} // namespace Orvane::Battle
