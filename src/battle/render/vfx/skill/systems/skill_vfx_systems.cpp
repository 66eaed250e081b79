/*
 * Shows skills on the battlefield: range and aim markers while the local player aims, and markers
 * and one-shot visuals while units prepare and cast. Markers are tracked through reference
 * components. A create system makes a marker entity and adds a reference to it on the owner; a
 * remove system destroys the marker and takes the reference off, which lets a new one be made. The
 * aim systems run in a group of their own, the others in the fixed-step action group. What to draw
 * comes from the visual and rules registries, looked up by skill id.
 */
#include "battle/client/input/player_input.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/skills/targeting_util.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/content_utils.h"
#include "battle/render/vfx/effects/effect_vfx_helpers.h"
#include "battle/render/vfx/skill/skill_vfx_components.h"
#include "battle/render/vfx/skill/systems/declarations.h"
#include "battle/render/vfx/skill/systems/module.h"
#include "battle/render/vfx/vfx_utility.h"
#include "core/numbers/math_utils.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/battle/skill_registry.h"

namespace Orvane::Battle {

namespace {

using Rules::SkillTarget;
using namespace EffectVFXHelpers;

// The real part comes first, so this is no rotation.
constexpr Quaternion Identity{1, 0, 0, 0};

// Drops the height and turns toward what is left. (3, 2, 4) becomes (3, 0, 4) with a squared
// length of 25, and is normalized to (0.6, 0, 0.8). A zero or purely vertical direction such as
// (0, 5, 0) leaves nothing to normalize; dividing by its zero length would give an unusable
// rotation, so it gets Identity.
Quaternion FacingOrIdentity(const Vector3& direction) {
    const Vector3 flat{direction.x, 0, direction.z};
    return glm::dot(flat, flat) > 0 ? RotationFacing(glm::normalize(flat), Axis::Up) : Identity;
}

// Either pointer can be null without the other, when just one registry has an entry for the id, so
// callers test both.
struct SkillLook {
    const SkillVisualEntry* Visual = nullptr;
    const Rules::SkillEntry* Rules = nullptr;
};

// If one of the two registries is missing, both pointers come back null. The callers use the
// result within the same update and do not store it.
SkillLook LookOf(const EntityManager& entities, Core::SkillId id) {
    const auto* visuals = entities.FindSingleton<SkillVisualRegistry>();
    const auto* skills = entities.FindSingleton<Rules::SkillRegistry>();
    if (!visuals || !skills) {
        return {};
    }
    return {visuals->TryGet(id), skills->TryGet(id)};
}

// The reference can outlive the visual entity it names, so existence is checked before the lookup.
// Callers pass the result on as an effect's Parent, and null then means no parent.
Transform* VisualTransformOf(const EntityManager& entities, Entity unit) {
    const auto* visual = entities.Find<UnitVisualReference>(unit);
    if (!visual || !entities.Exists(visual->Value)) {
        return nullptr;
    }
    return entities.Find<Transform>(visual->Value);
}

// The query wants both tags on the same entity, so the death of another unit does not count.
bool IsLocalPlayerDead(const Query<With<PlayerControlTarget, DeadTag>>& dead) {
    return !dead.IsEmpty();
}

// While the local player holds a skill button and aims: a ring of the skill's reach, and a marker where it lands.
class CreatePlayerSkillAimVFXSystem final : public System {
    void OnUpdate() override {
        // Removal checks for death too. Without the test here, a button still held by a dead
        // player would bring the markers back as soon as they were removed.
        if (IsLocalPlayerDead(deadPlayers)) {
            return;
        }
        for (const auto [input, aim, unit] : inputs) {
            // A press alone shows nothing; the markers start with aiming. PlayerSkillAimSystem
            // asks only for the press, so markers already made keep following if IsAiming turns
            // false while the button is held.
            if (!aim.IsPressed || !aim.IsAiming) {
                continue;
            }
            const SkillLook look = LookOf(*this, aim.SkillId);
            if (!look.Visual || !look.Rules || !Exists(unit.Value)) {
                continue;
            }
            Create(input, aim.SkillId, unit.Value, *look.Visual, look.Rules->SkillParameters);
        }
    }

    // Each marker can be made without the other. One reference is enough to take the input entity
    // out of the query, so neither marker is made twice. A skill that has neither marker stays in
    // the query and is looked at again on each update.
    void Create(Entity input, Core::SkillId skill, Entity unit, const SkillVisualEntry& visual,
                const Rules::SkillParameters& parameters) {
        const LocalTransform place = Get<LocalTransform>(unit);
        const VFXSourceType source = SourceTypeOf(*this, unit);
        const auto* blueprint = FindSingleton<PlayerAimRangeVFXBlueprint>();
        // The blueprint may be absent or unset here. The ring is then left out, but the aim marker
        // below is still made.
        if (visual.PreviewAimArea && blueprint && blueprint->Value) {
            // The offset is added because the aim marker itself can be pushed ahead of the unit:
            // with a MaxDistance of 6 and a MaxOffset of 2 the ring reaches 8.
            const VFXCreateParameters range{
                .Position = place.Position,
                .Rotation = place.Rotation,
                .VFXEffectParameters = {.MaxDistance = parameters.MaxDistance + parameters.MaxOffset,
                                        .MinDistance = parameters.MinDistance,
                                        .AngleWidth = 360,
                                        .Color1 = visual.SelfPrepareColor,
                                        .Color2 = visual.SelfPrepareColor,
                                        .SourceType = source}};
            const Entity marker = VFXUtility::CreateVFXEntity(GetWorld(), archetype, "VFX: Skill Range Marker Aim",
                                                              Ref<SceneObject>(blueprint->Value.Get()), range);
            Add(input, SkillAimRangeReference{marker, skill});
        }
        if (ContentUtils::HasGUID(visual.AimMarkerPath)) {
            // Unlike the ring, this marker takes the skill's own angle and width. It starts on the
            // unit without an offset; PlayerSkillAimSystem, ordered after this system, shifts it
            // ahead.
            const VFXCreateParameters aimed{.Position = place.Position,
                                            .Rotation = place.Rotation,
                                            .VFXEffectParameters = {.MaxDistance = parameters.MaxDistance,
                                                                    .MinDistance = parameters.MinDistance,
                                                                    .AngleWidth = parameters.AngleWidth,
                                                                    .Width = parameters.Width,
                                                                    .Color1 = visual.SelfPrepareColor,
                                                                    .Color2 = visual.SelfPrepareColor,
                                                                    .SourceType = source}};
            const Entity marker = VFXUtility::CreateVFXEntity(GetWorld(), archetype, "VFX: Skill Prepare Progress",
                                                              visual.AimMarkerPath, aimed);
            Add(input, SkillAimMarkerReference{marker, skill});
        }
    }

    // Built once for the system and reused for each marker it makes.
    const std::vector<Ecs::ComponentType> archetype = VFXUtility::CreateVFXArchetype();
    Query<With<PlayerControlTarget, DeadTag>> deadPlayers{*this};
    Query<Entity, PlayerSkillAimInput, UnitEntityReference, Absent<SkillAimRangeReference>,
          Absent<SkillAimMarkerReference>>
        inputs{*this, Required};
};

// The markers follow the unit, and the aim marker the stick.
class PlayerSkillAimSystem final : public System {
    void OnUpdate() override {
        const auto* aim = FindSingleton<PlayerSkillAimInput>();
        if (!aim || !aim->IsPressed) {
            return;
        }
        for (const auto [marker, unit] : aimMarkers) {
            // The reference stays on the input entity even if the marker or the unit has been
            // destroyed, so both are checked before their transforms are touched.
            if (Exists(marker.Entity) && Exists(unit.Value)) {
                MoveAimMarker(marker.Entity, Get<LocalTransform>(unit.Value), *aim);
            }
        }
        for (const auto [range, unit] : ranges) {
            if (Exists(range.Entity) && Exists(unit.Value)) {
                // A full circle looks the same from every heading, so the unit's rotation is not
                // copied. The position has to be set on each update because the ring was created
                // without a Parent.
                Set(range.Entity, LocalTransform{Get<LocalTransform>(unit.Value).Position, Identity, 1});
            }
        }
    }

    // Places the marker afresh from the unit's position and the current aim on each call, so no
    // offset builds up over time. If the skill has no rules entry, the marker stays where it was.
    void MoveAimMarker(Entity marker, const LocalTransform& unit, const PlayerSkillAimInput& aim) {
        const auto* skills = FindSingleton<Rules::SkillRegistry>();
        const Rules::SkillEntry* skill = skills ? skills->TryGet(aim.SkillId) : nullptr;
        if (!skill) {
            return;
        }
        // The stick is flat: its x becomes world x and its y becomes world z, so (0, 1) points
        // along (0, 0, 1). A skill that cannot be aimed ignores the stick and goes where the unit
        // faces.
        const Vector3 direction = skill->IsAimable ? Vector3{aim.Direction.x, 0, aim.Direction.y} : unit.Forward();
        const auto& parameters = skill->SkillParameters;
        const Vector3 offset = Core::MathUtils::OffsetAndClamp(direction, parameters.MinOffset, parameters.MaxOffset);
        // Position and rotation come from the same direction. A stick at rest gives a zero vector,
        // for which the rotation falls back to Identity.
        Set(marker, LocalTransform{unit.Position + offset, FacingOrIdentity(direction), 1});
    }

    Query<SkillAimMarkerReference, UnitEntityReference> aimMarkers{*this};
    Query<SkillAimRangeReference, UnitEntityReference> ranges{*this};
};

// Letting go, switching to another skill or dying takes both markers away in the same frame.
class RemovePlayerSkillAimVFXSystem final : public System {
    void OnUpdate() override {
        // Entity changes are recorded here and applied at the end of the simulation, so the loops
        // below do not alter the queries they walk through.
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        const bool dead = IsLocalPlayerDead(deadPlayers);
        const auto* aim = FindSingleton<PlayerSkillAimInput>();
        // A marker stays only for the skill it was made for. After a switch from skill 3 to skill
        // 5, aim->SkillId is 5, so stays(3) is false and the old markers go. The null test must
        // come first, because the other tests read through aim.
        const auto stays = [&](Core::SkillId skill) { return aim && aim->IsPressed && aim->SkillId == skill && !dead; };
        for (const auto [input, marker] : aimMarkers) {
            if (!stays(marker.SkillId)) {
                Remove<SkillAimMarkerReference>(commands, input, marker.Entity);
            }
        }
        for (const auto [input, range] : ranges) {
            if (!stays(range.SkillId)) {
                Remove<SkillAimRangeReference>(commands, input, range.Entity);
            }
        }
    }

    // The effect is looked up through the marker entity, so this happens before that entity is
    // given up. The reference has to go as well: the create system passes over an input entity
    // that still carries one, and no marker would appear for the next aim.
    template <IEntityReferenceComponent Reference>
    void Remove(CommandBuffer& commands, Entity input, Entity marker) {
        if (VFXEffect* effect = VFXUtility::FindEffect(*this, marker)) {
            effect->Destroy();
        }
        commands.DestroyEntity(marker);
        commands.Remove<Reference>(input);
    }

    Query<With<PlayerControlTarget, DeadTag>> deadPlayers{*this};
    Query<Entity, SkillAimMarkerReference, With<UnitEntityReference, PlayerSkillAimInput>> aimMarkers{*this};
    Query<Entity, SkillAimRangeReference, With<UnitEntityReference, PlayerSkillAimInput>> ranges{*this};
};

// The target's direction can be zero; the visual then gets Identity instead of a broken rotation.
Quaternion PrepareRotation(const ActionTarget& target) {
    return FacingOrIdentity(target.Direction);
}

// The one-shot visuals of a skill's preparation and cast, on the caster.
void FirePackVisual(const EntityManager& entities, Entity unit, const VFXAssetReferencePack& pack,
                    const Rules::SkillParameters& parameters, const ActionTarget& target) {
    // The pack is asked for the asset that fits the unit's sex. If that reference names no asset,
    // the unit simply shows no visual.
    const AssetReference reference = PackReference(pack, SexOf(entities, unit));
    if (!ContentUtils::HasGUID(reference)) {
        return;
    }
    Transform* parent = VisualTransformOf(entities, unit);
    // The result is not kept and no reference component is added, so the remove systems here do
    // not touch this visual. The unit's own position is passed even when there is no visual to use
    // as parent.
    VFXUtility::CreateVFX(reference, {.Position = entities.Get<LocalTransform>(unit).Position,
                                      .Rotation = PrepareRotation(target),
                                      .VFXEffectParameters = {.MaxDistance = parameters.MaxDistance,
                                                              .MinDistance = parameters.MinDistance,
                                                              .AngleWidth = parameters.AngleWidth,
                                                              .Parent = parent,
                                                              .SourceType = SourceTypeOf(entities, unit),
                                                              .UnitSizeSoundType = SoundTypeOf(entities, unit)}});
}

// Acts on a change of the prepare state. Without the Changed filter the visual would be fired
// again on each step for as long as the preparation lasts.
class CreateSkillPrepareActionVFXSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, skill, target] : preparing) {
            const SkillLook look = LookOf(*this, skill.Id);
            if (look.Visual && look.Rules) {
                FirePackVisual(*this, unit, look.Visual->PrepareVFXPack, look.Rules->SkillParameters, target);
            }
        }
    }

    Query<Entity, SkillActionParameters, ActionTarget, With<LocalTransform, UnitVisualReference, ActionPrepareState>,
          Changed<ActionPrepareState>>
        preparing{*this, Required};
};

// Works like the prepare system above with the cast pack, but also asks for a living unit: one
// that is no longer alive when its cast state changes shows no cast visual.
class CreateSkillCastActionVFXSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, skill, target, life] : casting) {
            const SkillLook look = LookOf(*this, skill.Id);
            if (look.Visual && look.Rules && life.Value == LifeCycleType::Alive) {
                FirePackVisual(*this, unit, look.Visual->CastVFXPack, look.Rules->SkillParameters, target);
            }
        }
    }

    Query<Entity, SkillActionParameters, ActionTarget, LifeCycleState,
          With<LocalTransform, UnitVisualReference, ActionCastState>, Changed<ActionCastState>>
        casting{*this, Required};
};

// Around a unit that prepares a skill which concerns the local player: its reach and its progress, by relation.
class SkillPrepareActionVisualSystem final : public System {
    // Holds the system back until the blueprint singleton exists, which is why Show can read it
    // through Singleton without a test.
    void OnCreate() override { Require<PlayerAimRangeVFXBlueprint>(); }

    void OnUpdate() override {
        // With no local player this is the null entity. It matches no unit, and MarkerColor then
        // gives no color, so nothing is drawn.
        const Entity player = players.IsEmpty() ? Entity{} : players.FirstEntity();
        for (const auto [unit, skill, place, life, target] : preparing) {
            const SkillLook look = LookOf(*this, skill.Id);
            if (life.Value != LifeCycleType::Alive || !look.Visual || !look.Rules) {
                continue;
            }
            const std::optional<Color> color = MarkerColor(unit, player, *look.Visual, look.Rules->TargetType);
            if (color) {
                Show(unit, place, target, *look.Visual, *look.Rules, *color);
            }
        }
    }

    // Decides both whether the local player sees a marker and in which color. The player's own
    // unit comes first and gets its color whatever the skill targets. For another unit, the
    // relation between the teams must equal the skill's target type: an Enemy skill shows in
    // EnemyPrepareColor if GetRelation gives Enemy, and not at all otherwise. For the type Self
    // the relation is not compared.
    std::optional<Color> MarkerColor(Entity unit, Entity player, const SkillVisualEntry& visual, SkillTarget type) {
        if (unit == player) {
            return visual.SelfPrepareColor;
        }
        // Must come before the team lookup, which would otherwise read TeamParameters from a null
        // entity.
        if (player.IsNull()) {
            return std::nullopt;
        }
        const int unitTeam = Get<TeamParameters>(unit).TeamId;
        const int playerTeam = Get<TeamParameters>(player).TeamId;
        const SkillTarget relation = TargetingUtil::GetRelation(unitTeam, playerTeam);
        if (relation != type && type != SkillTarget::Self) {
            return std::nullopt;
        }
        return type == SkillTarget::Enemy ? visual.EnemyPrepareColor : visual.AllyPrepareColor;
    }

    // Makes up to two markers for one unit: a ring that shows how far the skill reaches, and a
    // progress marker in the skill's own shape. Both share rotation and color. Each is skipped by
    // itself when the skill's visual entry does not ask for it.
    void Show(Entity unit, const LocalTransform& place, const ActionTarget& target, const SkillVisualEntry& visual,
              const Rules::SkillEntry& skill, const Color& color) {
        const Rules::SkillParameters& parameters = skill.SkillParameters;
        const Quaternion rotation = PrepareRotation(target);
        const VFXSourceType source = SourceTypeOf(*this, unit);
        const Model::UnitSizeSoundType size = SoundTypeOf(*this, unit);
        // A skill without a progress marker stays in the query: its ring is made once.
        if (visual.PreviewAimArea && !Has<SkillPrepareRangeReference>(unit)) {
            const VFXCreateParameters range{
                .Position = place.Position,
                .Rotation = rotation,
                .VFXEffectParameters = {.MaxDistance = parameters.MaxDistance + parameters.MaxOffset,
                                        .MinDistance = parameters.MinOffset,
                                        .AngleWidth = 360,
                                        .Color1 = color,
                                        .Color2 = color,
                                        .SourceType = source,
                                        .UnitSizeSoundType = size}};
            const Ref<SceneObject> blueprint(Singleton<PlayerAimRangeVFXBlueprint>().Value.Get());
            const Entity marker =
                VFXUtility::CreateVFXEntity(GetWorld(), archetype, "VFX: Skill Range Marker Prepare", blueprint, range);
            Add(unit, SkillPrepareRangeReference{marker});
        }
        if (!ContentUtils::HasGUID(visual.PrepareProgressVFXPath)) {
            return;
        }
        // The entity's lifetime and the effect's duration are both PrepareTime, so for a
        // preparation of 1.5 seconds both are 1.5.
        const VFXCreateParameters progress{.Position = ProgressPosition(unit, place, target, skill),
                                           .Rotation = rotation,
                                           .LifetimeParameters = {.timeLeft = parameters.PrepareTime},
                                           .VFXEffectParameters = {.MainDuration = parameters.PrepareTime,
                                                                   .MaxDistance = parameters.MaxDistance,
                                                                   .MinDistance = parameters.MinDistance,
                                                                   .AngleWidth = parameters.AngleWidth,
                                                                   .Width = parameters.Width,
                                                                   .Parent = VisualTransformOf(*this, unit),
                                                                   .Color1 = color,
                                                                   .Color2 = color,
                                                                   .SourceType = source,
                                                                   .UnitSizeSoundType = size}};
        const Entity marker = VFXUtility::CreateVFXEntity(GetWorld(), archetype, "VFX: Skill Prepare Progress",
                                                          visual.PrepareProgressVFXPath, progress);
        // This reference takes the unit out of the preparing query, so Show is not called for it
        // again until the marker has been removed.
        Add(unit, SkillPrepareCastProgressMarkerReference{marker});
    }

    // Chooses where the progress marker stands. MaxDistance puts it ahead of the unit along the
    // target direction, by an offset held between MinOffset and MaxOffset. TargetOrMaxDistance
    // prefers the attack target's position and falls back to that same point. Other values keep it
    // on the unit.
    Vector3 ProgressPosition(Entity unit, const LocalTransform& place, const ActionTarget& target,
                             const Rules::SkillEntry& skill) const {
        const Rules::SkillParameters& parameters = skill.SkillParameters;
        const Vector3 ahead = place.Position + Core::MathUtils::OffsetAndClamp(target.Direction, parameters.MinOffset,
                                                                               parameters.MaxOffset);
        switch (skill.TapAimDistance) {
        case Rules::SkillTapAimDistance::MaxDistance:
            return ahead;
        case Rules::SkillTapAimDistance::TargetOrMaxDistance: {
            const auto* attack = Find<AttackTarget>(unit);
            // HasTarget alone is not enough: the target entity may be gone or have no transform,
            // and Get must not be reached then. The order matters, since each test relies on the
            // one before it.
            if (attack && attack->HasTarget && Exists(attack->Value) && Has<LocalTransform>(attack->Value)) {
                return Get<LocalTransform>(attack->Value).Position;
            }
            return ahead;
        }
        default:
            return place.Position;
        }
    }

    const std::vector<Ecs::ComponentType> archetype = VFXUtility::CreateVFXArchetype();
    Query<With<PlayerControlTarget>> players{*this};
    Query<Entity, SkillActionParameters, LocalTransform, LifeCycleState, ActionTarget,
          With<UnitVisualReference, ActionPrepareState>, Without<SkillCastComplete>,
          Absent<SkillPrepareCastProgressMarkerReference>>
        preparing{*this, Required};
};

// Ends the markers of a unit whose prepare state was switched off or taken away. The two kinds are
// walked separately because a unit can carry one without the other. The changes are applied at the
// end of the fixed step.
class RemoveSkillPrepareMarkersSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfFixedStep);
        for (const auto [unit, range] : ranges) {
            if (!IsEnabled<ActionPrepareState>(unit) || !Has<ActionPrepareState>(unit)) {
                Remove<SkillPrepareRangeReference>(commands, unit, range.Entity);
            }
        }
        for (const auto [unit, progress] : progresses) {
            if (!Has<ActionPrepareState>(unit) || !IsEnabled<ActionPrepareState>(unit)) {
                Remove<SkillPrepareCastProgressMarkerReference>(commands, unit, progress.Entity);
            }
        }
    }

    // Destroys the effect, if there still is one, and records the end of the marker entity. Taking
    // off the reference lets the unit's next preparation make a new marker; a reference left
    // behind would block it.
    template <IEntityReferenceComponent Reference>
    void Remove(CommandBuffer& commands, Entity unit, Entity marker) {
        if (VFXEffect* effect = VFXUtility::FindEffect(*this, marker)) {
            effect->Destroy();
        }
        commands.DestroyEntity(marker);
        commands.Remove<Reference>(unit);
    }

    Query<Entity, SkillPrepareRangeReference> ranges{*this};
    Query<Entity, SkillPrepareCastProgressMarkerReference> progresses{*this};
};

} // namespace

// Sets the order the systems rely on. The group is added before the systems that are placed in it.
void AddSkillVFXSystems(SystemRegistry& systems) {
    systems.AddGroup<Systems::SkillAimGroup>();
    systems.Add<CreatePlayerSkillAimVFXSystem>().In<Systems::SkillAimGroup>();
    systems.Add<PlayerSkillAimSystem>().In<Systems::SkillAimGroup>().After<CreatePlayerSkillAimVFXSystem>();
    // Runs last in the group, so a marker is judged after creation and movement have had their
    // turn in the same update.
    systems.Add<RemovePlayerSkillAimVFXSystem>().In<Systems::SkillAimGroup>().Last();
    systems.Add<CreateSkillPrepareActionVFXSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::ActionPrepareSystem>();
    // Placed between the two so that it sees what ActionPrepareSystem did in this step and draws
    // the markers before the cast is handled.
    systems.Add<SkillPrepareActionVisualSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::ActionPrepareSystem>()
        .Before<Systems::SkillCastActionSystem>();
    // Comes after the prepare timer, so a cast state changed by that system can be seen in the
    // same step.
    systems.Add<CreateSkillCastActionVFXSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::ActionPrepareTimerSystem>();
    systems.Add<RemoveSkillPrepareMarkersSystem>().In<Systems::ActionFixedStepSystemGroup>();
}

} // namespace Orvane::Battle
