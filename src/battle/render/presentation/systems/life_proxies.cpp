/*
 * Tells a unit's group about harm, death, knockdown and return to life. Damage is taken from the
 * requests before the health update has used them, while the other proxies are registered with
 * Last and go by the state that the unit has reached. A death is picked up by two of them: one
 * hands over Dead, the other breaks off the animation.
 */
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/allies/ally_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/render/presentation/systems/registration.h"
#include "battle/render/units/animation/animation_events.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

namespace {

// Tells the unit who hurt it and from where; healing and harm it did itself are not told.
class DamageUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<HealthChangeRequest> {
    // With nobody controlled this is the empty entity; it matches no source, because sources that
    // do not exist are turned away below.
    void UpdateLookups() override { player = controlled.IsEmpty() ? Entity() : controlled.FirstEntity(); }

    Value TryConvertToDIData(Entity unit, const HealthChangeRequest& request) override {
        const Entity source = request.Source;
        // Exists is asked first, so the lookups on the source further down work on a living
        // entity.
        if (!Exists(source) || source == unit || request.HealthChangeType == HealthChangeType::Heal) {
            return {};
        }
        const auto* sourceTransform = Find<LocalTransform>(source);
        const auto* ownTransform = Find<LocalTransform>(unit);
        // Without a transform on the source the harm seems to come from the unit's own place, and
        // without that from the origin.
        const Vector3 position = sourceTransform ? sourceTransform->Position
                                 : ownTransform  ? ownTransform->Position
                                                 : Vector3();
        // The health is still the one before the hit: with 30 left, a Delta of 30 is the last hit
        // and 29 is not. A unit without health has no last hit.
        const auto* health = Find<HealthParameter>(unit);
        return Value::Of(DamagedEvent{
            .Delta = request.Delta,
            .Source = position,
            .HealthChangeType = request.HealthChangeType,
            .IsDamageFromCurrentPlayer = source == player,
            .IsDamageFromAlly = Has<Core::AllyId>(source),
            .IsLastHit = health && health->Value <= request.Delta,
            .SourceObjectId = request.SourceObjectId,
        });
    }

    Query<With<PlayerControlTarget>> controlled{*this};
    Entity player;
};

class DeadUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<DeadTag> {
    Value TryConvertToDIData(Entity unit, const DeadTag&) override { return MakeRef<Dead>(Has<SpawnedDeadTag>(unit)); }
};

// Knockdown stays defined until the unit stands up or dies; every return to life is told once.
class LifeCycleStateUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<LifeCycleState> {
    Value TryConvertToDIData(Entity, const LifeCycleState& state) override {
        switch (state.Value) {
        case LifeCycleType::Knockdown:
            return MakeRef<Knockdown>();
        case LifeCycleType::Alive:
            return Value::Of(Resurrect{});
        // Death is told by the proxy above, which goes by DeadTag.
        case LifeCycleType::Dead:
            break;
        }
        return {};
    }
};

// A death needs no InterruptActionRequest to stop the animation. Traps are left out.
class InterruptActionRequestByDeadUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<DeadTag> {
    Value TryConvertToDIData(Entity unit, const DeadTag&) override {
        return Has<TrapTag>(unit) ? Value() : Value::Of(InterruptAnimationOf(*this, unit));
    }
};

} // namespace

void AddLifeProxySystems(Ecs::SystemRegistry& systems) {
    // Must stay before the health update, or IsLastHit goes wrong: 30 health hit for 20 would be
    // read as 10, and 10 <= 20 would count as the last hit.
    systems.Add<DamageUnitGroupDIProxySystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .Before<Systems::HealthUpdateSystem>();
    systems.Add<DeadUnitGroupDIProxySystem>().Last();
    systems.Add<LifeCycleStateUnitGroupDIProxySystem>().Last();
    systems.Add<InterruptActionRequestByDeadUnitGroupDIProxySystem>().Last();
}

} // namespace Orvane::Battle
