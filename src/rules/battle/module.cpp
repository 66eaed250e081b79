/*
 * Registers the battle rules with a module: first the configuration registries, then the codecs
 * for weapon, equipment and maze ability records. Every registry is added through one
 * PackageRegistries object with two strings of its own. The lines after the namespace are the
 * counterpart of the ORVANE_DESCRIBED_ONCE lines in headers such as effect_emitter_registry.h. A
 * new registry therefore needs its include, its Add call and, unless another source file describes
 * its entry, a line in the list at the end.
 */
#include "rules/battle/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "relay/codecs/record_codec.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/battle/arena_registry.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/damage_type_registry.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_chain_rotation_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/effect_emitter_registry.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/battle/maze_battle_registry.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/opponent_level_scale_registry.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/battle/unit_effect_drop_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/unit_spawner_group_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"

namespace Orvane::Rules {
namespace {

using WeaponSlotCodec = Relay::RecordCodec<WeaponSlot>;
using WeaponPresetCodec = Relay::RecordCodec<WeaponPreset>;
using WeaponPresetIndexCodec = Relay::RecordCodec<WeaponPresetIndex>;
using ItemSlotCodec = Relay::RecordCodec<ItemSlot>;
using ArmorSlotCodec = Relay::RecordCodec<ArmorSlot>;
using ArmorPresetCodec = Relay::RecordCodec<ArmorPreset>;
using AccessoryPresetCodec = Relay::RecordCodec<AccessoryPreset>;
using BackpackPresetCodec = Relay::RecordCodec<BackpackPreset>;
using CustomizationPresetCodec = Relay::RecordCodec<CustomizationPreset>;
using MazeAbilitySetCodec = Relay::RecordCodec<MazeAbilitySet>;

} // namespace

void RegisterBattleRuleTypes(Module& module) {
    // The package name is given once and holds for every Add below.
    const Configuration::PackageRegistries registries(module, "battle.core");
    // The strings are plain text that the compiler cannot check against the registry type, so a
    // mixed-up pair would still build.
    registries.Add<BattleConfigRegistry>("battle", "BattleConfig");
    registries.Add<SkillRegistry>("skills", "SkillEntry");
    registries.Add<WeaponRegistry>("items", "Weapon");
    registries.Add<ElementalRegistry>("elementals", "ElementalConfig");
    // Shares its first string with EffectChainRotationRegistry further down; the second string
    // tells the two apart.
    registries.Add<EffectChainRegistry>("effectChains", "EffectChainEntry");
    registries.Add<EffectConfigRegistry>("effects", "EffectConfigEntry");
    registries.Add<UnitParameterRegistry>("unitParameters", "UnitParameterEntry");
    registries.Add<DamageTypeRegistry>("damageTypes", "DamageType");
    // Its keys are the ids that the InteractionConfig inside a mine or room terminal entry names
    // for its two stages.
    registries.Add<InteractionConfigRegistry>("interactions", "InteractionConfig");
    registries.Add<MineRegistry>("mine", "Mine");
    registries.Add<DurabilityConfigRegistry>("durability", "DurabilityConfig");
    registries.Add<EffectChainRotationRegistry>("effectChains", "EffectChainRotation");
    registries.Add<EffectEmitterRegistry>("effectEmitters", "EffectEmitter");
    registries.Add<UnitEffectDropRegistry>("unitTypes", "UnitEffectDrop");
    registries.Add<UnitSpawnerGroupRegistry>("unitGroup", "UnitSpawnerGroupEntry");
    // Its entries name their quest and matchmaking config by id, as keys of LocationQuestRegistry
    // and MatchMakingConfigRegistry below.
    registries.Add<LocationKindRegistry>("locationKinds", "LocationKind");
    registries.Add<LocationQuestRegistry>("locationQuests", "LocationQuest");
    // Keyed by the location itself, Core::LocationId, and not by its kind.
    registries.Add<LocationRankModifierRegistry>("locations", "LocationRankModifier");
    registries.Add<OpponentLevelScaleRegistry>("opponentLevelScale", "OpponentLevelScale");
    registries.Add<MatchMakingConfigRegistry>("matchmaking", "MatchMakingConfig");
    registries.Add<TrapRegistry>("traps", "Trap");
    registries.Add<RoomTerminalRegistry>("roomTerminal", "RoomTerminal");
    registries.Add<AllyGroupsRegistry>("allyGroups", "AllyGroupEntry");
    registries.Add<AllyPresetRegistry>("allyPresets", "AllyPresetEntry");
    registries.Add<ArenaRegistry>("arenaGlobalConfig", "Arena");
    // Keyed by the general Core::ConfigId, as OpponentLevelScaleRegistry is, and not by an id type
    // of its own.
    registries.Add<MazeBattleRegistry>("mazeGlobalConfig", "MazeBattleEntry");
    registries.Add<MazeAbilityRegistry>("mazeAbility", "MazeAbilityEntry");
    // MazeAbilityEntry refers to these entries by id. A modifier missing here makes
    // GetModifiersParameterValue throw, whereas an ability missing from the registry above is
    // skipped.
    registries.Add<MazeAbilityParameterRegistry>("mazeAbilityModifier", "MazeAbilityParameterEntry");

    // Slots are listed before the presets made of them: ArmorPreset holds four ArmorSlot values,
    // AccessoryPreset four ItemSlot values and BackpackPreset one. ItemSlot and ArmorSlot also
    // contain State::Modifiers and core ids, for which this list has no codec.
    Relay::RegisterCodecs<WeaponSlotCodec, WeaponPresetCodec, WeaponPresetIndexCodec, ItemSlotCodec, ArmorSlotCodec,
                          ArmorPresetCodec, AccessoryPresetCodec, BackpackPresetCodec, CustomizationPresetCodec,
                          MazeAbilitySetCodec>();
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::AllyGroupsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::AllyPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ArenaRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DamageTypeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DurabilityConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EffectChainRotationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EffectEmitterRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::InteractionConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationKindRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationQuestRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MatchMakingConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationRankModifierRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeAbilityParameterRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeAbilityRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeBattleRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::OpponentLevelScaleRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RoomTerminalRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::TrapRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitEffectDropRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitParameterRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitSpawnerGroupRegistry::Entry)
