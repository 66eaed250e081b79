#include "battle/core/attacks/attack_components.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/lookup/lookup_update_system.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/systems/lookup_systems.h"

namespace Orvane::Battle {

namespace {

const Ecs::ComponentType Controlled = Ecs::ComponentType::Of<PlayerControlTarget>();

class PlayerAttackLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerAttackLookup, PlayerAttackState> {
public:
    PlayerAttackLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), true, {GetEnableableComponentUpdater<AttackCooldown>(&Copy)},
                                  Controlled) {}

private:
    static void Copy(PlayerAttackLookup& lookup, const AttackCooldown& cooldown, bool isEnabled) {
        lookup.State.AttackCooldown = CooldownState(cooldown.Start, cooldown.End);
        lookup.State.AttackCooldown.HasValue = isEnabled;
    }
};

// A blocker counts by its sources, whatever its enabled bit says.
class PlayerBlockersLookupUpdateSystem final
    : public StateLookupUpdateSystem<PlayerBlockersLookup, PlayerBlockersState> {
public:
    PlayerBlockersLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter(), true,
              {GetComponentUpdater<WeaponChangeBlocker>(&WeaponChange), GetComponentUpdater<AttackBlocker>(&Attack)},
              Controlled) {}

private:
    static void WeaponChange(PlayerBlockersLookup& lookup, const WeaponChangeBlocker& blocker) {
        lookup.IsWeaponChangeBlocked = blocker.Mask != 0;
    }
    static void Attack(PlayerBlockersLookup& lookup, const AttackBlocker& blocker) {
        lookup.IsAttackBlocked = blocker.Mask != 0;
    }
};

class PlayerConsumableLookupUpdateSystem final
    : public StateLookupUpdateSystem<PlayerConsumableLookup, PlayerConsumableState> {
public:
    PlayerConsumableLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false, {GetComponentUpdater<ConsumableCooldown>(&Copy)}, Controlled) {}

private:
    static void Copy(PlayerConsumableLookup& lookup, const ConsumableCooldown& cooldown) {
        lookup.Cooldown = CooldownState(cooldown.Start, cooldown.End);
    }
};

class PlayerHealthLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerHealthLookup, PlayerHealthState> {
public:
    PlayerHealthLookupUpdateSystem()
        : StateLookupUpdateSystem(
              QueryFilter().With(Ecs::ComponentType::Of<Player>()).With(Ecs::ComponentType::Of<UnitTag>()), false,
              {GetComponentUpdater<HealthParameter>(&Health), GetComponentUpdater<LifeCycleState>(&Life)}, Controlled) {
    }

private:
    static void Health(PlayerHealthLookup& lookup, const HealthParameter& health) {
        lookup.State.HealthParameter = health.Value;
    }
    static void Life(PlayerHealthLookup& lookup, const LifeCycleState& life) {
        lookup.State.LifeCycleType = life.Value;
    }
};

// Cooldowns are matched to the slots again only when the cooldowns change.
class PlayerSkillsLookupUpdateSystem final : public StateLookupUpdateSystem<PlayerSkillsLookup, PlayerSkillsState> {
public:
    PlayerSkillsLookupUpdateSystem()
        : StateLookupUpdateSystem(QueryFilter(), false,
                                  {GetBufferUpdater<ActiveSkill>(&Skills), GetBufferUpdater<SkillCooldown>(&Cooldowns)},
                                  Controlled) {}

private:
    static void Skills(PlayerSkillsLookup& lookup, const Buffer<ActiveSkill>& skills) {
        UnitSkillsState& state = lookup.State.Skills;
        state.Count = Min(UnitSkillsState::MaxSkills, skills.Count());
        for (int index = 0; index < state.Count; ++index) {
            const ActiveSkill& skill = skills[index];
            state[index].Id = skill.Id;
            state[index].BlockMask = skill.BlockMask;
            state[index].Source = skill.Source;
        }
    }
    static void Cooldowns(PlayerSkillsLookup& lookup, const Buffer<SkillCooldown>& cooldowns) {
        for (SkillState& slot : lookup.State.Skills.Skills) {
            slot.CooldownState = {};
            for (int index = cooldowns.Count() - 1; index >= 0; --index) {
                const SkillCooldown& cooldown = cooldowns[index];
                if (cooldown.Id == slot.Id) {
                    slot.CooldownState = CooldownState(cooldown.StartCooldown, cooldown.EndCooldown);
                    break;
                }
            }
        }
    }
};

class PlayerSkillCastCompleteLookupUpdateSystem final : public LookupUpdateSystem<PlayerSkillCastCompleteLookup> {
public:
    PlayerSkillCastCompleteLookupUpdateSystem()
        : LookupUpdateSystem(QueryFilter(), true, {GetEnableableComponentUpdater<SkillCastComplete>(&Copy)},
                             Controlled) {}

private:
    static void Copy(PlayerSkillCastCompleteLookup& lookup, const SkillCastComplete& cast, bool isEnabled) {
        lookup.IsEnabled = isEnabled;
        lookup.Id = cast.Id;
    }
};

} // namespace

void AddPlayerLookupSystems(SystemRegistry& systems) {
    systems.Add<PlayerAttackLookupUpdateSystem>().In("PresentationGroup").First();
    systems.Add<PlayerBlockersLookupUpdateSystem>().In("PresentationGroup").First();
    systems.Add<PlayerConsumableLookupUpdateSystem>().In("PresentationGroup").First();
    systems.Add<PlayerHealthLookupUpdateSystem>().In("PresentationGroup").First();
    systems.Add<PlayerSkillsLookupUpdateSystem>().In("PresentationGroup").First();
    systems.Add<PlayerSkillCastCompleteLookupUpdateSystem>().In("PresentationGroup").First();
}

} // namespace Orvane::Battle
