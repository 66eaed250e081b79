/*
 * Defines a system that puts lost health back on each update, and the function that adds it to a
 * world chosen by the caller.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/benchmarks/game_benchmark_controller.h"
#include "platform/ecs/system_entry.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle::Benchmarks {

namespace {

class GameBenchmarkRestoreHealthSystem final : public System {
    void OnUpdate() override {
        for (const auto [health, maxHealth] : units) {
            // Write() is reached only for a unit below its maximum: 40 of 100 becomes 100, while
            // 100 of 100 is not written.
            if (health->Value < maxHealth.Value) {
                health.Write().Value = maxHealth.Value;
            }
        }
    }

    Query<Writable<HealthParameter>, MaxHealthParameter> units{*this};
};

} // namespace

// Not made with the world: the benchmark adds it to the world it measures.
void AddGameBenchmarkRestoreHealthSystem(Ecs::World& world) {
    // Coming after HealthUpdateSystem in the same group, the refill works on the health that
    // system leaves behind in that step.
    world.AddSystem(Ecs::SystemEntry::Of<GameBenchmarkRestoreHealthSystem>()
                        .In<Systems::ActionFixedStepSystemGroup>()
                        .After<Systems::HealthUpdateSystem>());
}

} // namespace Orvane::Battle::Benchmarks
