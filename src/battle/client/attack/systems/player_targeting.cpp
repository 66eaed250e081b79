/*
 * Picks the unit that the local player would attack, in a chain of four systems. Squared distances
 * to the player are refreshed at a slower rate; from them the nearest targetable units go into
 * PlayerPerceptedTarget, and those in sight are copied on to PlayerVisibleTarget. The last system
 * takes the first entry of one of these lists as AttackTarget. Both lists keep the order from near
 * to far, and the choice relies on it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/attack/player_targets.h"
#include "battle/client/attack/systems/declarations.h"
#include "battle/client/attack/systems/registration.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "platform/base/math/vector.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {

namespace {

// Writes squared distances, which spares the root: a player at the origin and a unit at (3, 0, 4)
// give 25. RangeSq and the weapon's DistanceSq are squared to match.
class DistanceToPlayerSystem final : public System {
    void OnCreate() override { Require<PlayerControlTarget>(); }

    void OnUpdate() override {
        const Vector3 player = Get<LocalTransform>(SingletonEntity<PlayerControlTarget>()).Position;
        for (auto [transform, distance] : measured) {
            const Vector3& position = transform.Position;
            // A position that is not finite yields Far, an ordinary number that fails every range
            // check, where a NaN would spread into later comparisons.
            distance.Write().Value = std::isfinite(position.x) ? DistanceSq(position, player) : DistanceToPlayer::Far;
        }
    }

    Query<LocalTransform, Writable<DistanceToPlayer>> measured{*this};
};

// Only as many units are looked at as the list holds, the nearest first, whether or not they can be targeted.
class ClosestUnitTargetingSystem final : public System {
    // The limit itself is outside: a unit at a distance of 9 has 81, which is not less than 81.
    static constexpr float RangeSq = 9 * 9;

    void OnUpdate() override {
        for (auto [mode, percepted] : players) {
            CollectNearby();
            Buffer<PlayerPerceptedTarget>& targets = percepted.Write();
            targets.Clear();
            // Taking the smaller of both counts means that this can shorten the list but not pad
            // it with empty entries. With 11 units nearby and room for 8, the 3 farthest go.
            nearby.resize(Min(CountOf(nearby), targets.Capacity()));
            for (const PlayerPerceptedTarget& candidate : nearby) {
                // Zero is also what DistanceToPlayer starts with, so a unit that has not been
                // measured yet is passed over.
                if (candidate.DistanceSq > 0 && CanBeTargeted(candidate.Entity, mode)) {
                    targets.Add(candidate);
                }
            }
        }
    }

    // Nearest first; those that are equally near stay in the order of the query.
    void CollectNearby() {
        nearby.clear();
        for (const auto [unit, distance] : units) {
            if (distance.Value < RangeSq) {
                // Upper bound places a new unit behind its equals: with 4, 9 and 9 in the list,
                // another 9 goes to the end.
                const auto place =
                    std::ranges::upper_bound(nearby, distance.Value, {}, &PlayerPerceptedTarget::DistanceSq);
                nearby.insert(place, {unit, distance.Value});
            }
        }
    }

    // Another player can be targeted only if both sides have PvP active. The unit's PvPMode is
    // read for players alone.
    bool CanBeTargeted(Entity unit, const PvPMode& ownMode) const {
        const bool isSpared = Has<Player>(unit) && !(ownMode.IsActive && Get<PvPMode>(unit).IsActive);
        return !isSpared && !IsEnabled<TargetBlocker>(unit);
    }

    Query<PvPMode, Writable<PlayerPerceptedTarget>, With<PlayerControlTarget>> players{*this};
    Query<Entity, DistanceToPlayer, With<UnitTag>, Without<PlayerControlTarget, DeadTag>> units{*this};
    // Kept between updates to reuse its memory; CollectNearby empties it first.
    std::vector<PlayerPerceptedTarget> nearby;
};

// The player sees whom it could walk straight up to, and whom it nearly touches.
class PlayerVisionSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        for (auto [transform, body, percepted, visible] : players) {
            const float margin = Singleton<Rules::BattleConfigRegistry>().GetSingleton().VisibilityOffset;
            Buffer<PlayerVisibleTarget>& inSight = visible.Write();
            inSight.Clear();
            for (const PlayerPerceptedTarget& target : percepted) {
                const auto* targetBody = Find<UnitRadius>(target.Entity);
                // A target without a UnitRadius counts as a point.
                const float reach = (targetBody ? targetBody->Radius : 0) + body.Radius + margin;
                if (CheckVisibility(transform.Position, Get<LocalTransform>(target.Entity).Position, reach)) {
                    inSight.Add({target.Entity, target.DistanceSq});
                }
            }
        }
    }

    bool CheckVisibility(const Vector3& from, const Vector3& to, float reach) const {
        // Closeness is tested first, which saves the raycast. Radii of 0.5 and 0.5 with a margin
        // of 0.2 reach 1.2, so a squared distance up to 1.44 is enough. The test for a positive
        // reach is needed because squaring would turn -1 into 1.
        return (reach > 0 && DistanceSq(from, to) <= reach * reach) ||
               !NavigationUtils::Raycast(Singleton<NavMeshOffset>().Value, from, to);
    }

    Query<LocalTransform, UnitRadius, PlayerPerceptedTarget, Writable<PlayerVisibleTarget>, With<PlayerControlTarget>,
          Without<DeadTag>>
        players{*this};
};

// The nearest unit in sight, or else the nearest at all.
class PlayerTargetingSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, current, percepted, visible] : players) {
            AttackTarget chosen;
            if (!percepted.IsEmpty()) {
                const bool hasVision = !visible.IsEmpty();
                chosen = {true, hasVision ? visible[0].Entity : percepted[0].Entity, hasVision};
            }
            // A command is issued only when the choice differs from the current target, not in
            // every update.
            if (chosen != current) {
                Commands(Sync::EndOfSimulation).Set(player, chosen);
            }
        }
    }

    // A player who is dead or has the blocker tag is left out, so its AttackTarget is not changed
    // from here.
    Query<Entity, AttackTarget, PlayerPerceptedTarget, PlayerVisibleTarget, With<PlayerControlTarget>,
          Without<DeadTag, EnemyTargetBlockerEffectTag>>
        players{*this};
};

} // namespace

void AddPlayerTargetingSystems(SystemRegistry& systems) {
    // DistanceToPlayerSystem is placed in this group through a class that is only declared, so the
    // name has to match that declaration.
    systems.Add<Ecs::RateLimitedGroup>(0.1).Named("RareUpdateDistanceGroup");
    systems.Add<DistanceToPlayerSystem>().In<Systems::RareUpdateDistanceGroup>();
    // From here on each system reads the list that the one before it has written in the same
    // update, so the order has to stay.
    systems.Add<ClosestUnitTargetingSystem>().After<Systems::LifeCycleTagSystem>();
    systems.Add<PlayerVisionSystem>().After<ClosestUnitTargetingSystem>();
    systems.Add<PlayerTargetingSystem>().After<PlayerVisionSystem>();
}

} // namespace Orvane::Battle
