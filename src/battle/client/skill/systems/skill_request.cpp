/*
 * Carries out the skill requests of controlled players in the fixed step. Each request is either
 * refused and disabled, turned into a SkillOrder and cast, or left enabled while the player walks
 * to a target that is out of range, so that the next step tries it again. PlayerActionRequestData
 * is thus the state that lasts between steps, and TargetIntent holds the walk that goes with it.
 * Disabling the request and creating the skill go through the command buffer at the end of the
 * simulation.
 */
#include <optional>

#include "battle/client/actions/approach.h"
#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/declarations.h"
#include "battle/client/attack/distance_to_player.h"
#include "battle/client/skill/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"
#include "platform/base/clock.h"
#include "platform/base/math/vector.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

// A skill never lands exactly on its caster, or it would have no direction.
float NonZeroOffset(float offset) {
    // Negative offsets are replaced as well: -1 and 0 both give 0.01, while 2.5 stays 2.5.
    return offset > 0 ? offset : 0.01f;
}

// How far ahead a skill lands that was neither aimed nor cast at somebody.
float GetTapSkillOffset(const Rules::SkillEntry& skill) {
    const bool isThrownFar = skill.IsAimable && skill.TapAimDistance != Rules::SkillTapAimDistance::SelfPosition;
    return isThrownFar ? skill.SkillParameters.MaxOffset : NonZeroOffset(skill.SkillParameters.MinOffset);
}

bool CanUseSelectedTarget(const PlayerActionRequestData& request, const Rules::SkillEntry& skill) {
    using Rules::SkillTarget;
    // Skills with another target type ignore the selected target, and Aim then sends them straight
    // ahead.
    const bool goesToEnemy = skill.TargetType == SkillTarget::Enemy ||
                             skill.TargetType == SkillTarget::TargetPosition ||
                             skill.TargetType == SkillTarget::TargetDirection;
    return request.HasTarget && skill.TapTargetPriority == Rules::SkillTapTargetPriority::SelectedTarget && goesToEnemy;
}

// Decides where a skill goes: along the aim, at the target, or straight ahead. The skill starts a frame later.
class PlayerRequestSkillActionSystem final : public System {
    static constexpr float StoppingDistance = 0.3f;

    void OnUpdate() override {
        for (const auto [player, request] : requesting) {
            if (request.Action != PlayerActions::Skill) {
                continue;
            }
            // This comes before the registry lookup because an empty skill id is one of the
            // grounds for refusal, and Get should not be asked for it.
            if (IsRefused(player, request)) {
                DisableRequest(player);
                continue;
            }
            const Rules::SkillEntry& skill = Singleton<Rules::SkillRegistry>().Get(request.SkillId);
            // Without an order the request is not touched here. WalkTo has either set the player
            // walking or disabled the request itself.
            if (const std::optional<SkillOrder> order = Aim(player, request, skill)) {
                Cast(player, request, skill, *order);
            }
        }
    }

    bool IsRefused(Entity player, const PlayerActionRequestData& request) const {
        // A block on weapon changes refuses the skill only if casting it would need the other
        // slot.
        const bool needsOtherWeapon = request.PresetIndex != Get<Rules::WeaponPresetIndex>(player);
        return IsEnabled<SkillBlocker>(player) || (needsOtherWeapon && IsEnabled<WeaponChangeBlocker>(player)) ||
               IsEnabled<SkillCastRequest>(player) || request.SkillId == Core::SkillId() ||
               SkillUtils::IsBlocked(SkillUtils::FindActiveSkill(Get<ActiveSkill>(player), request.SkillId));
    }

    // Nothing while the target is out of range.
    std::optional<SkillOrder> Aim(Entity player, const PlayerActionRequestData& request,
                                  const Rules::SkillEntry& skill) {
        const LocalTransform& transform = Get<LocalTransform>(player);
        const float minOffset = NonZeroOffset(skill.SkillParameters.MinOffset);
        // These orders name the caster as their target. Where the skill lands follows from the
        // position and direction alone.
        const auto along = [&](const Vector3& direction, float offset) {
            return SkillOrder{
                .Target = player, .TargetPosition = transform.Position + offset * direction, .Direction = direction};
        };

        // Aiming overrides a selected target. The flat input maps x to x and y to z. With
        // MinOffset 0 and MaxOffset 5 the offset is 0.01 + 5 = 5.01, multiplied by the direction
        // as it is given, without normalizing it.
        if (skill.IsAimable && request.IsAiming) {
            return along({request.Direction.x, 0, request.Direction.y},
                         minOffset + NonZeroOffset(skill.SkillParameters.MaxOffset));
        }
        // The target may have no transform by now, for example when its entity is gone. The skill
        // then goes straight ahead, as if nobody had been selected.
        const auto* target = CanUseSelectedTarget(request, skill) ? Find<LocalTransform>(request.Target) : nullptr;
        if (!target) {
            return along(transform.Forward(), GetTapSkillOffset(skill));
        }
        if (!IsInRange(player, request.Target, skill)) {
            WalkTo(player, request.Target);
            return std::nullopt;
        }
        // The target is in range, so the walk that WalkTo may have begun in an earlier step ends
        // here.
        if (Get<TargetIntent>(player).Force > 0) {
            Set(player, TargetIntent{});
        }
        // Facing forward is the fallback for a target at the caster's own position, where the
        // difference is zero and has no direction.
        const Vector3 direction = Normalize(target->Position - transform.Position, transform.Forward());
        if (skill.TargetType == Rules::SkillTarget::TargetDirection) {
            return along(direction, minOffset);
        }
        return SkillOrder{.Target = request.Target, .TargetPosition = target->Position, .Direction = direction};
    }

    // A skill that requires no distance skips the sight test too. For the others the stored value
    // is compared with a square, so it must be a squared distance: at full share a MaxDistance of
    // 6 gives a limit of 36, and exactly 36 is still out of range.
    bool IsInRange(Entity player, Entity target, const Rules::SkillEntry& skill) const {
        if (skill.RequiredDistanceToTarget == Rules::SkillRequiredDistance::None) {
            return true;
        }
        const float share = skill.RequiredDistanceToTarget == Rules::SkillRequiredDistance::HalfDistance ? 0.5f : 1;
        return Get<DistanceToPlayer>(target).Value < Square(skill.SkillParameters.MaxDistance) * share &&
               Get<AttackTarget>(player).HasVision;
    }

    // The dead are never in sight again, so a walk to one of them would have no end.
    void WalkTo(Entity player, Entity target) {
        const Vector3& destination = Get<LocalTransform>(target).Position;
        // A player who steers gives up the approach, and the skill request goes with it.
        if (Get<MoveIntent>(player).Force > 0 || Has<DeadTag>(target)) {
            DisableRequest(player);
        } else if (const auto walk = Approach::NewWalk(Get<TargetIntent>(player), destination, StoppingDistance)) {
            Set(player, *walk);
        }
    }

    void Cast(Entity player, const PlayerActionRequestData& request, const Rules::SkillEntry& skill, SkillOrder order) {
        if (request.PresetIndex != Get<Rules::WeaponPresetIndex>(player)) {
            Set(player, request.PresetIndex);
        }
        order.Id = request.SkillId;
        order.StartTime = ElapsedTime();
        // The frame number makes an order from a later frame rank higher than one from an earlier
        // frame.
        order.Priority = static_cast<int>(Clock::FrameCount());
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        SkillUtils::CreateSkillRequest(commands, player, skill, order);
        // Recorded in the same buffer as the skill request, so the request goes out when the skill
        // comes in.
        commands.SetEnabled<PlayerActionRequestData>(player, false);
    }

    // Clearing TargetIntent matters as much as disabling the request, or a walk begun for this
    // skill would go on without it.
    void DisableRequest(Entity player) {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        commands.SetEnabled<PlayerActionRequestData>(player, false);
        commands.Set(player, TargetIntent{});
    }

    // A player held back by one of the excluded components is not visited at all, so its request
    // is neither refused nor cast in the meantime.
    Query<Entity, PlayerActionRequestData, With<PlayerControlTarget, AttackTarget>,
          Without<DeadTag, ActionData, ActionRequest>>
        requesting{*this};
};

} // namespace

void AddSkillRequestSystem(SystemRegistry& systems) {
    systems.Add<PlayerRequestSkillActionSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::PlayerActionRequestSelectSystem>()
        .After<Systems::InterruptActionSystem>()
        .Before<Systems::ActionPrepareSystem>();
}

} // namespace Orvane::Battle
