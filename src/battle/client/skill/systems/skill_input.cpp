/*
 * Turns the skill input of a frame into an enabled PlayerInputSkillActionRequest on each
 * controlled player that is ready for one. The input is taken out of its singleton first, then
 * players with a pending skill or a cooldown on this skill are passed over. For the rest, the
 * request carries the aim, the player's current AttackTarget and the weapon slot to cast from. The
 * slot matters at the cast, which changes weapons when it differs from the one in hand.
 */
#include <algorithm>

#include "battle/client/actions/player_action_requests.h"
#include "battle/client/input/player_input.h"
#include "battle/client/skill/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"
#include "platform/base/collections/list.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/battle/weapon_type.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Battle {

namespace {

using Rules::WeaponPresetIndex;

// The release of a skill button is used up in its frame, whether or not it becomes a request.
class PlayerInputSkillActionRequestSystem final : public System {
    void OnCreate() override { Require<PlayerSkillCastInput>(); }

    void OnUpdate() override {
        if (!Singleton<PlayerSkillCastInput>().IsActive) {
            return;
        }
        // The exchange leaves a default input behind before any player is looked at, so a release
        // that comes while nobody is ready is dropped, not kept for a later frame.
        const PlayerSkillCastInput input = std::exchange(WriteSingleton<PlayerSkillCastInput>(), {});
        for (const auto [player, target] : ready) {
            if (IsSkillPending(player) || IsOnCooldown(player, input.SkillId)) {
                continue;
            }
            SetAndEnable(player,
                         PlayerInputSkillActionRequest{.SkillId = input.SkillId,
                                                       .HasTarget = target.HasTarget,
                                                       .Target = target.Value,
                                                       .IsAiming = input.IsAiming,
                                                       .Direction = input.Direction,
                                                       .PresetIndex = GetPresetIndexForSkill(player, input.SkillId)});
        }
    }

    bool IsSkillPending(Entity player) const {
        return IsEnabled<PlayerActionRequestData>(player) &&
               Get<PlayerActionRequestData>(player).Action == PlayerActions::Skill;
    }

    // The mere presence of an entry counts as a cooldown. No remaining time is looked at, so the
    // entry has to leave the buffer before the skill can be used again.
    bool IsOnCooldown(Entity player, Core::SkillId skill) const {
        const auto& cooldowns = Get<SkillCooldown>(player);
        return std::ranges::find(cooldowns, skill, &SkillCooldown::Id) != cooldowns.end();
    }

    // The weapon that grants the skill, or else one that it can be used with: the one in hand, if that will do.
    WeaponPresetIndex GetPresetIndexForSkill(Entity player, Core::SkillId skill) const {
        const auto& preset = Get<Rules::WeaponPreset>(player);
        const auto& weapons = Singleton<Rules::WeaponRegistry>();
        // Indexed by WeaponPresetIndex::Value, so the order here must match Main and Secondary.
        // Either entry can be null and is tested before use.
        const Rules::WeaponEntry* inSlot[] = {weapons.TryGet(preset.Weapon1.Id), weapons.TryGet(preset.Weapon2.Id)};
        for (const WeaponPresetIndex slot : {WeaponPresetIndex::Main, WeaponPresetIndex::Secondary}) {
            if (inSlot[slot.Value] && inSlot[slot.Value]->SkillId == skill) {
                return slot;
            }
        }

        const auto& classEntry = Singleton<Rules::ClassConfigRegistry>().Get(Get<Rules::ActiveClass>(player).Id);
        const auto usable =
            Rules::SkillUtils::GetRequiredWeaponMask(Singleton<Rules::SkillRegistry>().Get(skill), classEntry);
        const WeaponPresetIndex current = Get<WeaponPresetIndex>(player);
        // The slot in hand comes first to avoid a needless change: with Secondary in hand and both
        // weapons fitting, the answer is Secondary, although Main is also in the list.
        for (const WeaponPresetIndex slot : {current, WeaponPresetIndex::Main, WeaponPresetIndex::Secondary}) {
            const Rules::WeaponEntry* weapon = At(inSlot, slot.Value);
            if (weapon && (static_cast<int>(weapon->Type) & static_cast<int>(usable)) != 0) {
                return slot;
            }
        }
        // Neither weapon fits, so the request keeps the slot in hand and asks for no change.
        return current;
    }

    Query<Entity, AttackTarget, With<PlayerControlTarget, Rules::WeaponPreset, WeaponPresetIndex, Rules::ActiveClass>,
          Disabled<PlayerInputSkillActionRequest, SkillCastRequest>, Without<DeadTag, KnockdownTag>>
        ready{*this};
};

} // namespace

void AddSkillInputSystem(SystemRegistry& systems) {
    systems.Add<PlayerInputSkillActionRequestSystem>();
}

} // namespace Orvane::Battle
