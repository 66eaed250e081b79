/*
 * Registers the components that present the life cycle of units, and a system that keeps the
 * interactable object of a knocked-down unit at the unit's place by copying its transform at each
 * update.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/units/life_events.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/objects/life_cycle_presentation.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/units/body/unit_visual_provider.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/players_count_data.h"
#include "model/flow/flow_events.h"
#include "platform/base/types/registry.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/arena_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

namespace {

// The object that others use to raise a knocked-down unit stays on the unit.
class CopyTranslationToKnockdownObjectSystem final : public System {
    void OnUpdate() override {
        for (const auto [target, object] : knockdowns) {
            // The unit may have ceased to exist while the knockdown entity is still there; the
            // object then keeps the last transform it was given.
            const auto* unit = Exists(target.Entity) ? Find<LocalTransform>(target.Entity) : nullptr;
            if (unit && Exists(object.Value) && Has<LocalTransform>(object.Value)) {
                // The whole LocalTransform is copied, rotation included, so the object turns with
                // the unit as well. Both sides must have the component, since Set here replaces a
                // value and does not add one.
                Set(object.Value, *unit);
            }
        }
    }

    Query<KnockdownTarget, InteractableObjectReference> knockdowns{*this, Required};
};

} // namespace

void AddLifeCycleSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<RespawnVFXController, MazeSpawnVFXController, PlayerLifeCycleSignalController,
               UnitLifeCycleSignalController, UnitDeadUndefineController>();
    systems.Add<CopyTranslationToKnockdownObjectSystem>();
}

} // namespace Orvane::Battle
