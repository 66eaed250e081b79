/*
 * Works out why each skill of a unit may not be cast, and ends cooldowns that have run out. The
 * rules write their verdicts straight into ActiveSkillBlockerMask; ActiveSkillBlockSystem then
 * compares them with the BlockMask in ActiveSkill and queues a new buffer where they differ. That
 * buffer and the shortened cooldown list both arrive at the end of the fixed step, so a finished
 * cooldown reaches the cooldown rule one step later.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/skills/systems/registration.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"

// Four rules each keep one bit of every skill's block mask, and look only at units whose inputs changed. Those that
// watch ActiveSkill do so to judge a skill that was just granted.
namespace Orvane::Battle {
namespace {

// Slots with the empty id keep whatever mask they have. The predicate gets the id alone, so the
// caller must capture anything it needs to know about the unit.
void UpdateFlag(Buffer<ActiveSkillBlockerMask>& masks, SkillBlockFlags flag, auto isBlocked) {
    for (ActiveSkillBlockerMask& element : masks) {
        if (element.Id != Core::SkillId()) {
            SkillBlockFlagsUtils::UpdateByRef(element.Mask, flag, isBlocked(element.Id));
        }
    }
}

class SkillBlockByAttackTargetSystem final : public System {
    static constexpr SkillBlockFlags BlockerMask = SkillBlockFlags::Target;

    void OnUpdate() override {
        for (auto [target, masks] : units) {
            UpdateFlag(masks.Write(), BlockerMask, [&](Core::SkillId id) {
                return !target.HasTarget && Singleton<Rules::SkillRegistry>().GetOrDefault(id).IsTargetRequired;
            });
        }
    }

    Query<AttackTarget, Writable<ActiveSkillBlockerMask>, With<ActiveSkill>, Changed<AttackTarget, ActiveSkill>> units{
        *this};
};

class SkillBlockByCooldownSystem final : public System {
    void OnUpdate() override {
        for (auto [cooldowns, masks] : units) {
            UpdateFlag(masks.Write(), SkillBlockFlags::Cooldown, [&](Core::SkillId id) {
                // Being listed is enough: the end time is not compared here, so a skill stays
                // blocked until SkillCooldownSystem has taken its entry out.
                return std::ranges::find(cooldowns, id, &SkillCooldown::Id) != cooldowns.end();
            });
        }
    }

    Query<SkillCooldown, Writable<ActiveSkillBlockerMask>, Changed<SkillCooldown>> units{*this};
};

class SkillBlockByEffectSystem final : public System {
    void OnUpdate() override {
        for (auto [player, blocker, masks] : players) {
            // The query also takes in players whose SkillBlocker is disabled, so the switch is
            // checked by hand. Which bits are set makes no difference: an enabled mask of 1 or 6
            // blocks every skill, 0 blocks none.
            const bool isSilenced = IsEnabled<SkillBlocker>(player) && blocker.Mask != 0;
            UpdateFlag(masks.Write(), SkillBlockFlags::Effect, [&](Core::SkillId) { return isSilenced; });
        }
    }

    Query<Entity, SkillBlocker, Writable<ActiveSkillBlockerMask>, With<Player>, Present<SkillBlocker>,
          Changed<SkillBlocker, ActiveSkill>>
        players{*this};
};

// Either weapon of the preset may be the one that a skill needs: the player swaps to it for the cast.
class SkillBlockByWeaponSystem final : public System {
    void OnUpdate() override {
        for (auto [preset, activeClass, masks] : players) {
            UpdateFlag(masks.Write(), SkillBlockFlags::Weapon, [&](Core::SkillId id) {
                const Rules::WeaponType required = SkillUtils::GetRequiredWeaponMask(
                    Singleton<Rules::SkillRegistry>().GetOrDefault(id),
                    Singleton<Rules::ClassConfigRegistry>().GetOrDefault(activeClass.Id));
                const Rules::WeaponType carried = TypeIn(preset.Weapon1) | TypeIn(preset.Weapon2);
                // One shared bit is enough. If the weapons carry 1 and 4, the union is 5: a skill
                // that requires 4 passes, one that requires 2 gives 0 and is blocked.
                return (static_cast<int>(carried) & static_cast<int>(required)) <= 0;
            });
        }
    }

    Rules::WeaponType TypeIn(const Rules::WeaponSlot& slot) const {
        return Singleton<Rules::WeaponRegistry>().GetOrDefault(slot.Id).Type;
    }

    Query<Rules::WeaponPreset, Rules::ActiveClass, Writable<ActiveSkillBlockerMask>, With<Player>,
          Changed<Rules::WeaponPreset, Rules::ActiveClass, ActiveSkill>>
        players{*this};
};

// Publishes the masks at the end of the step, and only those that differ, so that watchers are not woken for nothing.
class ActiveSkillBlockSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, skills, masks] : units) {
            const auto isCurrent = [&](const ActiveSkill& skill) { return skill.BlockMask == MaskOf(skill.Id, masks); };
            // Publishing changes ActiveSkill, which wakes the rules that watch it. They reach the
            // same masks in the next step, this test finds no difference, and the circle ends.
            if (std::ranges::all_of(skills.Span(), isCurrent)) {
                continue;
            }
            // The new buffer replaces the old one whole, so skills whose mask is unchanged must be
            // added as well.
            Buffer<ActiveSkill>& published = Commands(Sync::EndOfFixedStep).SetBuffer<ActiveSkill>(unit);
            for (const ActiveSkill& skill : skills) {
                published.Add({skill.Id, MaskOf(skill.Id, masks), skill.Source});
            }
        }
    }

    // A skill without a slot of its own counts as unblocked.
    static SkillBlockFlags MaskOf(Core::SkillId id, const Buffer<ActiveSkillBlockerMask>& masks) {
        const auto found = std::ranges::find(masks, id, &ActiveSkillBlockerMask::Id);
        return found == masks.end() ? SkillBlockFlags::None : found->Mask;
    }

    Query<Entity, ActiveSkill, ActiveSkillBlockerMask, With<UnitTag>> units{*this};
};

class SkillCooldownSystem final : public System {
    void OnUpdate() override {
        const auto isOver = [now = ElapsedTime()](const SkillCooldown& cooldown) {
            return cooldown.EndCooldown <= now;
        };
        for (auto [unit, cooldowns] : units) {
            if (std::ranges::any_of(cooldowns.Span(), isOver)) {
                // The copy is taken now but replaces the buffer at the end of the step, so a
                // cooldown added in between would be lost. This is why the system is placed after
                // SkillCastActionSystem.
                Buffer<SkillCooldown>& running = Commands(Sync::EndOfFixedStep).SetBuffer<SkillCooldown>(unit);
                running = cooldowns;
                running.RemoveAll(isOver);
            }
        }
    }

    Query<Entity, SkillCooldown> units{*this};
};

// SkillCastActionSystem runs before the cast timer, so the rules, which come after that timer,
// judge a new cooldown in the step that added it.
template <class Rule>
void AddRule(SystemRegistry& systems) {
    // An entry of its own, so that placing it by type needs no template keyword.
    Ecs::SystemEntry& rule = systems.Add<Rule>();
    rule.In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::ActionCastTimerSystem>()
        .Before<ActiveSkillBlockSystem>();
}

} // namespace

void AddSkillBlockSystems(SystemRegistry& systems) {
    AddRule<SkillBlockByAttackTargetSystem>(systems);
    AddRule<SkillBlockByCooldownSystem>(systems);
    AddRule<SkillBlockByEffectSystem>(systems);
    AddRule<SkillBlockByWeaponSystem>(systems);
    systems.Add<ActiveSkillBlockSystem>().In<Systems::ActionFixedStepSystemGroup>();
    systems.Add<SkillCooldownSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::SkillCastActionSystem>();
}

} // namespace Orvane::Battle
