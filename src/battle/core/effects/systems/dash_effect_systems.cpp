/*
 * Carries out two kinds of dash, one towards a target unit and one along a fixed direction. When
 * an effect ticks, its apply system leaves action data on the source, blocks its control and
 * changes its speed. A move system then turns that data into a MoveIntent on each update, until
 * arrival, an obstacle or the effect's own time ends the dash. Ending means destroying the effect
 * entity: DashDispelSystem later meets its husk and gives control and speed back. The EffectEntity
 * in the action data tells which dash steers the unit now.
 */
#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/dash_action_data.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "platform/navigation/crowd_components.h"

// A dash takes the control of its source away, makes it fast, and steers it by the ordinary movement.
namespace Orvane::Battle {
namespace {

constexpr auto MoveSpeed = Rules::UnitParameterType::MOVE_SPEED;

Vector2 OnTheGround(const Vector3& direction) {
    return {direction.x, direction.z};
}

// Asked both when a dash starts and when it is undone, because both rely on these components.
bool CanDash(const EntityManager& entities, Entity unit) {
    return entities.Has<ParameterModificator>(unit) && entities.Has<MoveIntent>(unit);
}

// The caller must have checked CanDash, since the modificator is written without a test. The
// control bit is noted in the effect's own BlockerMask; Undo gets that mask back from the husk and
// releases the blocker with it.
void BeginDash(EntityManager& entities, const DueEffect& effect, float speedBonus) {
    const Entity unit = effect.Source.Entity;
    BlockerUtils::AddBlocker<ControlBlocker>(entities, unit, entities.Write<BlockerMask>(effect.Entity));
    UnitModificatorUtil::SetModificator(entities.Write<ParameterModificator>(unit), MoveSpeed, speedBonus,
                                        ModificatorSource::DASH_SPEED_EFFECT);
}

// All dashes of a unit share one modificator. It stays while another dash that has begun still carries the unit, so
// that a dash which replaces another keeps its speed.
template <class ActionData>
class DashDispelSystem final : public EffectUndoSystem {
public:
    using EffectUndoSystem::EffectUndoSystem;

private:
    void Undo(const EndedEffect& effect) override {
        const Entity unit = effect.Source.Entity;
        if (!CanDash(*this, unit)) {
            return;
        }
        BlockerUtils::RemoveBlocker<ControlBlocker>(*this, unit, effect.Blocks);
        // Say dash B has begun before A is undone: A finds B's mask set and leaves the speed
        // alone, and B's own undo takes it away.
        if (!IsCarriedByAnother(unit, effect.Entity)) {
            UnitModificatorUtil::RemoveModificator(Write<ParameterModificator>(unit), MoveSpeed,
                                                   ModificatorSource::DASH_SPEED_EFFECT);
        }

        const auto* dash = Find<ActionData>(unit);
        if (!dash) {
            return;
        }
        // Keeps the direction and lets the rest of the intent fall back to its defaults, which
        // ends the drive towards the dash's goal.
        GroupCommands().Set(unit, MoveIntent{.Direction = Get<MoveIntent>(unit).Direction});
        // At once: the data of a dash that has just replaced this one is on its way, and must not go with it.
        if (dash->EffectEntity == effect.Entity) {
            Remove<ActionData>(unit);
        }
    }

    // A dash has begun once it holds a control bit: every unit that can dash has the blocker.
    bool IsCarriedByAnother(Entity unit, Entity ended) const {
        for (const auto [other, source, blocks] : liveDashes) {
            if (other != ended && source.Entity == unit && blocks.Mask != 0) {
                return true;
            }
        }
        return false;
    }

    // Asking for an EffectId leaves the husks out. Two dashes that end together therefore do not
    // count as carrying the unit for each other, and the modificator goes.
    Query<Entity, EffectSource, BlockerMask, With<Core::EffectId>, AnyOf<DashTag, DashWithActionTag, UntargetedDashTag>>
        liveDashes{*this};
};

class DashEffectApplySystem final : public EffectApplySystem {
public:
    explicit DashEffectApplySystem(Ecs::ComponentType tag) : EffectApplySystem(tag) {}

private:
    // Stands in for the radius of what has none.
    static constexpr float DEFAULT_DASH_END_DISTANCE = 0.7f;
    static constexpr float DASH_DISTANCE_TOLERANCE = 0.1f;

    void Apply(const DueEffect& effect) override {
        if (!CanDash(*this, effect.Source.Entity)) {
            return;
        }
        // With radii of 0.5 and 0.4 the reach is 1.0. If neither unit has a radius it is 0.7 + 0.7
        // + 0.1 = 1.5, stored squared as 2.25 so that the move system can compare it with
        // LengthSq.
        const float reach = RadiusOf(effect.Target.Entity) + RadiusOf(effect.Source.Entity) + DASH_DISTANCE_TOLERANCE;
        GroupCommands().Add(effect.Source.Entity,
                            DashActionData{.Target = effect.Target.Entity,
                                           .EffectEntity = effect.Entity,
                                           .DistanceSq = Square(reach),
                                           .TriggerEffects = Has<DashWithActionTag>(effect.Entity)});
        BeginDash(*this, effect, effect.Data.Value);
    }

    float RadiusOf(Entity unit) const {
        const auto* body = Find<UnitRadius>(unit);
        return body ? body->Radius : DEFAULT_DASH_END_DISTANCE;
    }
};

// Steers towards where the target is now, so the dash follows one that moves. If the target has
// lost its transform, no new intent is given and the dash lasts until its effect ends by other
// means.
class DashMoveSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, dash, transform] : dashing) {
            const auto* target = Find<LocalTransform>(dash->Target);
            if (dash->IsCompleted || !target) {
                continue;
            }
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            const Vector3 way = target->Position - transform.Position;
            // Two units on the same spot give no direction, and normalizing a zero vector would
            // divide by zero.
            const Vector2 direction =
                LengthSq(way) > std::numeric_limits<float>::epsilon() ? OnTheGround(Normalize(way)) : Vector2();
            if (LengthSq(way) > dash->DistanceSq) {
                commands.Set(unit, MoveIntent{direction, 1, target->Position});
                continue;
            }

            // Marked at once, while the destruction waits in the command buffer: a later update
            // that still finds the data must not request the follow-up pass again.
            dash.Write().IsCompleted = true;
            commands.DestroyEntity(dash->EffectEntity);
            commands.Set(unit, MoveIntent{.Direction = direction});
            if (dash->TriggerEffects) {
                EffectUtils::RequestFollowUpPass(*this, dash->EffectEntity, target->Position);
            }
        }
    }

    Query<Entity, Writable<DashActionData>, LocalTransform, Without<DeadTag>> dashing{*this, Required};
};

// Gives the unit the speed at which it covers the aim's distance in the effect's duration.
class UntargetedDashEffectApplySystem final : public EffectApplySystem {
public:
    UntargetedDashEffectApplySystem() : EffectApplySystem(TagOf<UntargetedDashTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const Entity unit = effect.Source.Entity;
        if (!CanDash(*this, unit)) {
            return;
        }
        const EffectAim& aim = Get<EffectAim>(effect.Entity);
        const float duration = Get<EffectLifeTime>(effect.Entity).Duration;
        GroupCommands().Add(unit,
                            UntargetedDashActionData{.EffectEntity = effect.Entity, .DashDirection = aim.Direction});
        // The bonus is what the current speed lacks: 6 units in 0.5 seconds need 12, so a unit
        // with speed 5 gets 7. A unit that is already faster gets a negative bonus, and a duration
        // of 0 gives none.
        BeginDash(*this, effect, duration > 0 ? aim.MaxDistance / duration - Get<MoveSpeedParameter>(unit).Value : 0);
    }
};

class UntargetedDashMoveSystem final : public System {
    void OnUpdate() override {
        for (auto [dash, intent] : dashing) {
            // BumpPosition holds its default until the obstacle system finds where the dash must
            // stop.
            intent.Write() = {OnTheGround(dash.DashDirection), 1, dash.BumpPosition};
        }
    }

    Query<UntargetedDashActionData, Writable<MoveIntent>> dashing{*this, Required};
};

// The edge of the mesh ends a dash, and so do two bodies ahead. A single one is slid past.
class UntargetedDashBumpIntoObstacleSystem final : public System {
    // The cosine of about 45 degrees: bodies further to the side do not count as ahead.
    static constexpr float DotThreshold = 0.7f;
    static constexpr float NavMeshCollisionOffset = 0.01f;
    static constexpr float LookAhead = 1;

    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        const Vector3 offset = Singleton<NavMeshOffset>().Value;
        for (auto [dash, transform, agent] : dashing) {
            if (dash->IsCompleted) {
                continue;
            }
            const auto* shape = Find<Navigation::CrowdShape>(agent.Entity);
            const float radius = shape ? shape->Radius : 0;
            // A radius of 0.5 makes the ray 1.5 long, so the edge is noticed before the body
            // reaches it.
            const Vector3 ahead = transform.Position + (radius + LookAhead) * dash->DashDirection;
            const Navigation::RayHit ray =
                NavigationUtils::Raycast(Navigation::MeshQuery(), transform.Position, ahead, offset);
            if (!ray.IsBlocked && CountBodiesAhead(transform.Position + offset, radius, dash->DashDirection) <= 1) {
                continue;
            }

            // A zero position is read as a ray without a usable point, and the unit then stops
            // where it stands. Otherwise the stop lies 0.01 short of the ray's point, against the
            // dash.
            const bool isOffTheMesh = ray.Position == Vector3();
            dash.Write().IsCompleted = true;
            dash.Write().BumpPosition =
                isOffTheMesh ? transform.Position : ray.Position - NavMeshCollisionOffset * dash->DashDirection;
            // Unlike a dash to a target, this one requests the pass without looking at a flag, and
            // at the unit's own place.
            EffectUtils::RequestFollowUpPass(*this, dash->EffectEntity, transform.Position);
            Commands(Sync::EndOfSimulation).DestroyEntity(dash->EffectEntity);
        }
    }

    // A body counts when it touches the unit, with 0.01 to spare, and lies within the cone ahead.
    // The caller tests the ray first, so this runs only while the mesh ahead is free.
    int CountBodiesAhead(const Vector3& position, float radius, const Vector3& direction) const {
        int count = 0;
        for (const auto [shape, transform] : bodies) {
            const Vector3 toBody = transform.Position - position;
            if (Length(toBody) <= shape.Radius + radius + NavMeshCollisionOffset &&
                Dot(Normalize(toBody), direction) > DotThreshold) {
                ++count;
            }
        }
        return count;
    }

    Query<Writable<UntargetedDashActionData>, LocalTransform, NavMeshAgentReference, Without<DeadTag>> dashing{
        *this, Required};
    Query<Navigation::CrowdShape, LocalTransform, With<Navigation::CrowdAgent>, Without<IgnoreNavColliderStatusTag>>
        bodies{*this};
};

} // namespace

void AddDashEffectSystems(SystemRegistry& systems) {
    systems.Add<DashEffectApplySystem>(TagOf<DashTag>);
    systems.Add<DashEffectApplySystem>(TagOf<DashWithActionTag>).Named("DashWithActionEffectApplySystem");
    systems.Add<DashDispelSystem<DashActionData>>(TagOf<DashTag>).Named("DashEffectDispelSystem");
    systems.Add<DashDispelSystem<DashActionData>>(TagOf<DashWithActionTag>).Named("DashWithActionEffectDispelSystem");
    // After the dispel, so that a dash whose time has run out does not steer once more.
    systems.Add<DashMoveSystem>().After<Systems::EffectGroup>();

    systems.Add<UntargetedDashEffectApplySystem>();
    systems.Add<DashDispelSystem<UntargetedDashActionData>>(TagOf<UntargetedDashTag>)
        .Named("UntargetedDashEffectDispelSystem");
    systems.Add<UntargetedDashBumpIntoObstacleSystem>().In<Systems::EffectGroup>();
    // After the ticks and before effects complete on time, so the intent is still renewed in the
    // update in which the time runs out.
    systems.Add<UntargetedDashMoveSystem>()
        .In<Systems::EffectGroup>()
        .Last()
        .After<Systems::EffectTickGroup>()
        .Before<Systems::EffectCompleteSystem>();
}

} // namespace Orvane::Battle
