/*
 * Describes a class: what it has from the start, and rows of what each rank adds to that. A row
 * holds only additions, so the full set at some rank is the start list plus the rows up to it. The
 * code that gathers unlocks stops at the first row above the rank, which is why the rows must
 * ascend.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/unit_parameter_bonus.h"
#include "rules/battle/weapon_type.h"
#include "rules/classes/start_preset_configuration.h"
#include "rules/stats/class_stat_parameter.h"
#include "state/inventory/preset_slot.h"
#include "state/items/item.h"

namespace Orvane::Rules {

struct ClassUnitParameters {
    Core::RoleId Role;
    Core::FractionId Fraction;

    ORVANE_FIELDS(Role, Fraction)
};

struct PlayerParameters {
    float Health = 0; // at the start of the tutorial

    ORVANE_FIELDS(Health)
};

// What a class gains at one rank, and keeps at all higher ones.
struct ClassRankParameters {
    int Rank = 0;
    // The cost of the step to this rank, not a total from the start: rows of 100 and 250 make 350
    // for both steps.
    int RequiredExperienceCount = 0;
    std::vector<UnitParameterBonus> ClassRanksUnitParameterBonusModificators;
    std::vector<Core::SkillId> UnlockSkill;
    std::vector<State::PresetSlot> UnlockPresetSlots;

    ORVANE_FIELDS(Rank, RequiredExperienceCount, ClassRanksUnitParameterBonusModificators, UnlockSkill,
                  UnlockPresetSlots)

    bool operator==(const ClassRankParameters&) const = default;
};

struct ClassEntry {
    bool IsDisabled = false;
    ClassUnitParameters UnitParameters;
    Rules::BattleParameters BattleParameters;
    PlayerParameters StartParameters;
    StartPresetConfiguration StartPreset;
    std::vector<State::Item> StartInventory;
    // The order matters: opening the class selects them from the front, up to MaxClassSkillCount.
    std::vector<Core::SkillId> StartSkills;
    std::vector<State::PresetSlot> StartPresetSlots;
    // A stat at or above it counts as full, so with the default 0 a stat of level 1 already does.
    std::int16_t MaxStatLevel = 0;
    std::vector<ClassStatParameter> StartStatLevels;
    std::vector<Core::ClassTalentId> TalentIds;
    Core::ItemCategoryId WeaponCategory;
    Core::ItemId ResetStatsItemId;
    // The key of the level table in ClassLevelExperienceRegistry; several classes may name the
    // same one.
    Core::ClassLevelId LevelConfig;
    std::vector<ClassRankParameters> ClassRanksParameters; // in ascending order

    // When set, the two masks replace the weapon requirements of the class's skills and talents.
    bool OverrideRequiredWeapon = false;
    WeaponType WeaponTypeForSkills{};
    // Takes the place of a talent's RequiredWeaponType in GetRequiredWeaponMask, even if it was
    // left at its default value.
    WeaponType WeaponTypeForTalent{};

    ORVANE_FIELDS(IsDisabled, UnitParameters, BattleParameters, StartParameters, StartPreset, StartInventory,
                  StartSkills, StartPresetSlots, MaxStatLevel, StartStatLevels, TalentIds, WeaponCategory,
                  ResetStatsItemId, LevelConfig, ClassRanksParameters, OverrideRequiredWeapon, WeaponTypeForSkills,
                  WeaponTypeForTalent)
};

struct ClassConfigRegistry final : Configuration::ConfigRegistry<Core::ClassId, ClassEntry> {};

// Inline, so that code in Orvane::Rules calls these without naming the namespace.
inline namespace ClassEntryExtensions {

bool IsMaxLevel(const ClassEntry& entry, int statLevel);

// Both throw InvalidOperationException for a class without ranks.
int GetMaxRank(const ClassEntry& entry);
// Also true for a rank above the highest.
bool IsMaxRank(const ClassEntry& entry, int rank);

} // namespace ClassEntryExtensions

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassEntry)
