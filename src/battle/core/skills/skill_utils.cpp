/*
 * Keeps the skill buffers of a unit paired, computes cooldown spans, and turns a SkillOrder into
 * the components of an action.
 */
#include "battle/core/skills/skill_utils.h"

#include "battle/core/actions/action_components.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle::SkillUtils {

ActiveSkill FindActiveSkill(const Ecs::Buffer<ActiveSkill>& skills, Core::SkillId id) {
    const auto found = std::ranges::find(skills, id, &ActiveSkill::Id);
    return found == skills.end() ? ActiveSkill() : *found;
}

void AddSkill(Ecs::EntityManager& entities, Ecs::Entity unit, Core::SkillId id, SkillSource source) {
    // Neither entry has a mask bit set, so the skill counts as usable until a block rule sets one.
    // Nothing looks for an existing entry: the same id added twice gives two, and FindActiveSkill
    // returns the first.
    entities.Write<ActiveSkill>(unit).Add({.Id = id, .Source = source});
    entities.Write<ActiveSkillBlockerMask>(unit).Add({.Id = id});
}

SkillCooldown CreateCooldown(Core::SkillId id, const Rules::SkillEntry& skill, float cooldownMultiplier, double now) {
    // With a cooldown of 8 and a multiplier of 1.25 the span is 0.75 * 8 = 6, so a start at 100
    // ends at 106. At 2.5 the product is -4, which Max raises to 0. A multiplier below 1 lengthens
    // the cooldown.
    return {id, now, now + Max((2 - cooldownMultiplier) * skill.SkillParameters.Cooldown, 0)};
}

void CreateSkillRequest(Ecs::CommandBuffer& commands, Ecs::Entity caster, const Rules::SkillEntry& skill,
                        const SkillOrder& order) {
    const ActionRequest request{
        .Action = PlayerActions::Skill,
        .InterruptMask = static_cast<std::uint32_t>(SkillInterruptSources),
        .StartTime = order.StartTime,
        .PrepareDuration = skill.SkillParameters.PrepareTime,
        .CastDuration = skill.SkillParameters.CastTime,
        .EndDuration = skill.SkillParameters.EndTime,
        .GapDuration = order.GapTime,
        .Priority = order.Priority,
    };
    const ActionTarget target{
        .HasTarget = true,
        .Target = order.Target,
        .UseDirection = true,
        .Direction = order.Direction,
        .TargetPosition = order.TargetPosition,
    };
    // The caster is unchanged until the commands are played back. All four go into one buffer, so
    // that the action arrives together with its skill and target.
    commands.SetAndEnable(caster, SkillActionParameters{order.Id});
    commands.SetAndEnable(caster, request);
    commands.SetAndEnable(caster, target);
    commands.SetEnabled<SkillCastRequest>(caster, true);
}

} // namespace Orvane::Battle::SkillUtils
