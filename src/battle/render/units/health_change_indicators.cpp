/*
 * Copies each health change of a unit, with its team, health and place, into the list on the
 * collecting system's own entity. Nothing here empties that list: entries pile up over the fixed
 * steps until its reader clears it. Each entry also gets a display factor, worked out from the
 * source of the change and the level of the target.
 */
#include "battle/render/units/health_change_indicators.h"

#include "battle/core/actions/systems/declarations.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "platform/base/math/scalar.h"
#include "rules/battle/opponent_level_scale_registry.h"

namespace Orvane::Battle {

namespace {

// Takes every health change of the step before it is applied, for the floating numbers.
class RequestUnitHealthChangeIndicatorsSystem final : public System {
    void OnCreate() override {
        SetName(OwnEntity(), "RequestUnitHealthChangeIndicatorsSystem");
        Add(OwnEntity(), HealthChangeIndicatorRequests{});
        // Sets room aside for 128 entries at the start, so that the list rarely has to grow during
        // a fight; more than that still fit.
        Write<HealthChangeIndicatorRequests>(OwnEntity()).Requests.reserve(128);
    }

    void OnUpdate() override {
        auto& requests = Write<HealthChangeIndicatorRequests>(OwnEntity()).Requests;
        for (const auto [unit, request, team, health, maxHealth, place, id] : units) {
            // Looked up apart from the query, so that an entity without a UnitId is still
            // recorded, with an empty UnitId in its entry.
            const Core::UnitId* unitId = Find<Core::UnitId>(unit);
            requests.push_back({.Entity = unit,
                                .HealthChangeRequest = request,
                                .TeamParameters = team,
                                .UnitId = unitId ? std::optional(*unitId) : std::nullopt,
                                .BattleObjectId = id,
                                .Health = health.Value,
                                .MaxHealth = maxHealth.Value,
                                .Position = place.Position,
                                .Rotation = place.Rotation,
                                .BalanceMultiplier = 1 / LevelBalanceMultiplier(request, unit)});
        }
    }

    // Damage that this client's units deal in an auto-balanced location counts as the target's level says.
    float LevelBalanceMultiplier(const HealthChangeRequest& request, Entity target) const {
        // These four kinds are shown as they are. Any other kind, including one added to the enum
        // later, falls through to the default and is scaled as damage.
        switch (request.HealthChangeType) {
        case HealthChangeType::Heal:
        case HealthChangeType::ChangeMaxHealth:
        case HealthChangeType::ChangeHealth:
        case HealthChangeType::ResurrectHeal:
            return 1;
        default:
            break;
        }
        const Entity source = request.Source;
        // Both the Self mark and the balance component must be on the source; if either is
        // missing, the factor is 1.
        const auto* balance = Has<Self>(source) ? Find<LocationAutoBalance>(source) : nullptr;
        if (!balance) {
            return 1;
        }
        const std::vector<float>& multipliers =
            Singleton<Rules::OpponentLevelScaleRegistry>().GetSingleton().IncomingDamageMultiplier;
        const auto* level = Find<LevelParameter>(target);
        const int wanted = (level ? level->Value : 0) + balance->AdditionalOpponentLevel;
        // The level is held within the table. With five multipliers, a target of level 3 and 4
        // additional levels, wanted is 7 and index 4, the last entry; if that entry is 0.5, the
        // change is multiplied by 2 for display. A target without a level counts as level 0.
        const int index = Clamp(wanted, 0, static_cast<int>(multipliers.size()) - 1);
        return multipliers[static_cast<std::size_t>(index)];
    }

    Query<Entity, HealthChangeRequest, TeamParameters, HealthParameter, MaxHealthParameter, LocalTransform,
          BattleObjectId, Changed<HealthChangeRequest>>
        units{*this, Required};
};

} // namespace

// The order matters: after the buffer update the requests of this step are in place, and before
// HealthUpdateSystem the health is still the old one. Run any later, the entry would hold the
// health after the change.
void AddHealthChangeIndicatorSystems(SystemRegistry& systems) {
    systems.Add<RequestUnitHealthChangeIndicatorsSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::HealthChangeBufferUpdateSystem>()
        .Before<Systems::HealthUpdateSystem>();
}

} // namespace Orvane::Battle
