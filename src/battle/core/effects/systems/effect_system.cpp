/*
 * Walks the effects of one tag: one base class hands those with a due tick to Apply, the other
 * hands the husks to Undo.
 */
#include "battle/core/effects/systems/effect_system.h"

namespace Orvane::Battle {

EffectApplySystem::EffectApplySystem(Ecs::ComponentType tag) : due(*this, Required, QueryFilter().With(tag)) {}

void EffectApplySystem::OnUpdate() {
    for (const auto [effect, data, source, target] : due) {
        Apply({effect, data, source, target});
    }
}

EffectUndoSystem::EffectUndoSystem(Ecs::ComponentType tag)
    : tag(tag), husks(*this, Required, QueryFilter().With(tag)) {}

void EffectUndoSystem::OnUpdate() {
    for (const auto [husk, source, target, blocks] : husks) {
        // Left on, the tag would make the husk match again and be undone twice.
        GroupCommands().Remove(husk, tag);
        Undo({husk, source, target, blocks});
    }
}

} // namespace Orvane::Battle
