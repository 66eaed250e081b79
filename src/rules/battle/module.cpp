#include "rules/battle/module.h"

#include "configuration/registry/registration.h"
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
    using Configuration::AddRegistry;
    const char* const package = "battle.core";
    AddRegistry<BattleConfigRegistry>(module, package, "battle", "BattleConfig");
    AddRegistry<SkillRegistry>(module, package, "skills", "SkillEntry");
    AddRegistry<WeaponRegistry>(module, package, "items", "Weapon");
    AddRegistry<ElementalRegistry>(module, package, "elementals", "ElementalConfig");
    AddRegistry<EffectChainRegistry>(module, package, "effectChains", "EffectChainEntry");
    AddRegistry<EffectConfigRegistry>(module, package, "effects", "EffectConfigEntry");
    AddRegistry<UnitParameterRegistry>(module, package, "unitParameters", "UnitParameterEntry");
    AddRegistry<DamageTypeRegistry>(module, package, "damageTypes", "DamageType");
    AddRegistry<InteractionConfigRegistry>(module, package, "interactions", "InteractionConfig");
    AddRegistry<MineRegistry>(module, package, "mine", "Mine");
    AddRegistry<DurabilityConfigRegistry>(module, package, "durability", "DurabilityConfig");
    AddRegistry<EffectChainRotationRegistry>(module, package, "effectChains", "EffectChainRotation");
    AddRegistry<EffectEmitterRegistry>(module, package, "effectEmitters", "EffectEmitter");
    AddRegistry<UnitEffectDropRegistry>(module, package, "unitTypes", "UnitEffectDrop");
    AddRegistry<UnitSpawnerGroupRegistry>(module, package, "unitGroup", "UnitSpawnerGroupEntry");
    AddRegistry<LocationKindRegistry>(module, package, "locationKinds", "LocationKind");
    AddRegistry<LocationQuestRegistry>(module, package, "locationQuests", "LocationQuest");
    AddRegistry<LocationRankModifierRegistry>(module, package, "locations", "LocationRankModifier");
    AddRegistry<OpponentLevelScaleRegistry>(module, package, "opponentLevelScale", "OpponentLevelScale");
    AddRegistry<MatchMakingConfigRegistry>(module, package, "matchmaking", "MatchMakingConfig");
    AddRegistry<TrapRegistry>(module, package, "traps", "Trap");
    AddRegistry<RoomTerminalRegistry>(module, package, "roomTerminal", "RoomTerminal");
    AddRegistry<AllyGroupsRegistry>(module, package, "allyGroups", "AllyGroupEntry");
    AddRegistry<AllyPresetRegistry>(module, package, "allyPresets", "AllyPresetEntry");
    AddRegistry<ArenaRegistry>(module, package, "arenaGlobalConfig", "Arena");
    AddRegistry<MazeBattleRegistry>(module, package, "mazeGlobalConfig", "MazeBattleEntry");
    AddRegistry<MazeAbilityRegistry>(module, package, "mazeAbility", "MazeAbilityEntry");
    AddRegistry<MazeAbilityParameterRegistry>(module, package, "mazeAbilityModifier", "MazeAbilityParameterEntry");

    Relay::RegisterCodecs<WeaponSlotCodec, WeaponPresetCodec, WeaponPresetIndexCodec, ItemSlotCodec, ArmorSlotCodec,
                          ArmorPresetCodec, AccessoryPresetCodec, BackpackPresetCodec, CustomizationPresetCodec,
                          MazeAbilitySetCodec>();
}

} // namespace Orvane::Rules
