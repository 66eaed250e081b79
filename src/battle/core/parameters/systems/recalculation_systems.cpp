
/*
 * Keeps the derived part of each parameter up to date: the full value, the cap and the capped
 * value. One system writes the configured caps when units spawn, and the other rebuilds the values
 * whenever a unit's modificators are written. Both go through the parameter table, so they treat
 * all parameters alike and need no code per type.
 */
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/systems/registration.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/systems/declarations.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/parameters/parameters_utils.h"

namespace Orvane::Battle {
namespace {

// Requires the component of every row, which lets the systems write each row without checking. A
// unit that lacks even one is skipped entirely, so a row added to the table must also be given to
// units when they spawn.
QueryFilter WithAllParameters() {
    QueryFilter filter;
    for (const ParameterRow& row : ParameterTable()) {
        filter.With(row.Key);
    }
    return filter;
}

// Folds the modificators into the parameters of each unit whose buffer was written. There is no lower bound.
class RecalculateParametersSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, modificators] : changed) {
            for (const ParameterRow& row : ParameterTable()) {
                Recalculate(Write(unit, row.Key), row.Type, modificators);
            }
        }
    }

    static void Recalculate(ParameterReflection& parameter, Rules::UnitParameterType type,
                            const Buffer<ParameterModificator>& modificators) {
        // Starting over from the base means that a removed modificator leaves no trace and that
        // repeated runs give the same result. With a base of 100, deltas of 20 and -5 and a cap of
        // 110, FullValue becomes 115 and Value 110.
        parameter.FullValue = parameter.BaseValue;
        for (const ParameterModificator& modificator : modificators.Span()) {
            if (modificator.ParameterType == type) {
                parameter.FullValue += modificator.Delta;
            }
        }
        parameter.Cap();
    }

    // Only a write to the modificator buffer triggers this. Code that changes BaseValue or a cap
    // has to touch the buffer as well, or FullValue and Value stay as they were.
    Query<Entity, ParameterModificator, Changed<ParameterModificator>> changed{*this, RunsOnChanges,
                                                                               WithAllParameters()};
};

// Gives units the configured caps. A player who is in the battle already keeps theirs, which talents may have raised.
class InitUpperBoundParameterSystem final : public System {
    void OnUpdate() override {
        using namespace Rules::ParametersUtilsJobs;
        const CapMap caps = GetParametersCapNativeHashMap(Singleton<Rules::UnitParameterRegistry>());
        for (const ParameterRow& row : ParameterTable()) {
            const float cap = GetUpperBound(row.Type, caps);
            for (const Entity unit : units) {
                // If the configured cap is 0.5 and talents raised it to 0.6, a player already in
                // battle keeps 0.6, while one with a pending spawn request is set to 0.5.
                if (!Has<Player>(unit) || IsSpawning(unit)) {
                    Write(unit, row.Key).UpperBoundValue = cap;
                }
            }
        }
    }

    bool IsSpawning(Entity unit) const {
        for (const SpawnRequest& request : requests) {
            if (request.Entity == unit) {
                return true;
            }
        }
        return false;
    }

    Query<Entity> units{*this, Required, WithAllParameters()};
    Query<SpawnRequest> requests{*this};
};

} // namespace

void AddRecalculationSystems(SystemRegistry& systems) {
    systems.AddGroup<Systems::RecalculateParametersSystemGroup>();
    systems.Add<RecalculateParametersSystem>().In<Systems::RecalculateParametersSystemGroup>();
    // The initializers replace whole parameters and leave the cap at 0. Running before them would
    // lose the caps, and a cap of 0 would cut any positive value to 0.
    systems.Add<InitUpperBoundParameterSystem>()
        .In<Systems::SpawnSystemGroup>()
        .After<Systems::InitUnitParametersSystem>()
        .After<Systems::InitPlayerParametersSystem>()
        .After<Systems::InitTrapUnitSystem>();
}

} // namespace Orvane::Battle
