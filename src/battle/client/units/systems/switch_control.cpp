/*
 * Moves player control from one of this client's units to another when a SwitchControlRequest asks
 * for it. The request is removed, the controlled units lose their control components, and the
 * chosen unit gets the same set. All changes wait in the command buffer until the end of the
 * simulation, so Choose still sees the units as they were before the switch.
 */
#include "battle/client/player/switch_control.h"

#include <vector>

#include "battle/client/attack/player_targets.h"
#include "battle/client/units/systems/registration.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

namespace {

class SwitchControlSystem final : public System {
    void OnUpdate() override {
        for (const auto [requester, request, last] : requests) {
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.Remove<SwitchControlRequest>(requester);
            for (const Entity unit : controlled) {
                for (const Ecs::ComponentType type : control) {
                    commands.Remove(unit, type);
                }
                // Clears the last movement input, which nobody would reset once the unit is no
                // longer controlled.
                commands.Set(unit, MoveIntent{});
            }

            const Entity next = Choose(last.Value, request.Delta);
            // Written even when there was no candidate. The stored entity is then null, and no
            // unit receives the control components.
            commands.Set(requester, LastControlEntity{next});
            if (!next.IsNull()) {
                for (const Ecs::ComponentType type : control) {
                    commands.Add(next, type);
                }
            }
        }
    }

    Entity Choose(Entity last, int delta) const {
        const std::vector<Entity> units = candidates.Entities();
        for (const Entity unit : units) {
            // The two comparisons give the sign of the index difference: with a last index of 7,
            // unit 4 gives 1 and unit 9 gives -1. A delta therefore has to be 1 or -1 to select by
            // direction.
            if ((last.Index > unit.Index) - (last.Index < unit.Index) == delta) {
                return unit;
            }
        }
        if (units.empty()) {
            return {};
        }
        return delta > 0 ? units.front() : units.back();
    }

    // One list serves both removal and addition, so a component added here is also taken away at
    // the next switch.
    const Ecs::Archetype control =
        Ecs::ArchetypeOf<PlayerControlTarget, AttackTarget, PlayerPerceptedTarget, PlayerVisibleTarget>();
    Query<Entity, SwitchControlRequest, LastControlEntity> requests{*this};
    Query<With<PlayerControlTarget>> controlled{*this};
    Query<With<UnitTag, Self>, Without<PlayerControlTarget>> candidates{*this};
};

} // namespace

void AddSwitchControlSystem(SystemRegistry& systems) {
    systems.Add<SwitchControlSystem>();
}

} // namespace Orvane::Battle
