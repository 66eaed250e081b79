/*
 * Numbers the full screens by hand and passes their names to the type description. The numbers do
 * not run without gaps, so a screen's number is not its position in the list.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// The full screens. Configuration names them, for what a shop or a node of the map opens.
enum class ScreenType {
    None = 0,
    Preset = 1,
    BoxContainer = 2,
    // The value 3 is skipped; without its explicit number this enumerator would take it, and
    // configured values would no longer agree with the enum if they are stored as numbers.
    LocationInfo = 4,
    UnitContainer = 5,
    FinalContainerOpen = 6,
    PlayerCraft = 7,
    EquipmentRepair = 8,
    EquipmentUpgrade = 9,
    EquipmentContainer = 10,
    EquipmentCraft = 11,
    NpcDialogue = 12,
    ClassChange = 13,
    Diary = 14,
    Shop = 15,
    // After this one 16 is skipped as well, so the count of enumerators is less than the highest
    // number plus one.
    NpcTrophyExchanger = 17,
    LootBox = 18,
    NpcResourceExchanger = 19,
    ClassLevelUpgrade = 20,
    ClassRankUpgrade = 21,
    EnterRewards = 22,
    Blacksmith = 23,
    AltarDesires = 24,
    FractionReputationTracking = 25,
    NpcFuse = 26,
    NpcItemLevelUpgrade = 27,
    NpcItemRarityUpgrade = 28,
    NpcRepair = 29,
    BattlePassRewards = 30,
    BattlePassDailyQuests = 31,
    BattlePassWeeklyQuests = 32,
    BattlePassPreview = 33,
    Customization = 34,
    NpcItemRarityExtraction = 35,
    NpcItemReroll = 36,
    Settings = 37,
    MazeSelectAbility = 38,
    MazeFloors = 39,
    MazeProgress = 40,
    Leaderboard = 41,
    MultiClassCreate = 42,
    ClassSkillChange = 43,
    AccessoryDisassemble = 44,
    NpcItemTierUpgrade = 45,
};
// The macro does not read the enum, so a screen added above needs its name here too. The numbers
// stay with the enum and are not repeated.
ORVANE_ENUM(ScreenType, None, Preset, BoxContainer, LocationInfo, UnitContainer, FinalContainerOpen, PlayerCraft,
            EquipmentRepair, EquipmentUpgrade, EquipmentContainer, EquipmentCraft, NpcDialogue, ClassChange, Diary,
            Shop, NpcTrophyExchanger, LootBox, NpcResourceExchanger, ClassLevelUpgrade, ClassRankUpgrade, EnterRewards,
            Blacksmith, AltarDesires, FractionReputationTracking, NpcFuse, NpcItemLevelUpgrade, NpcItemRarityUpgrade,
            NpcRepair, BattlePassRewards, BattlePassDailyQuests, BattlePassWeeklyQuests, BattlePassPreview,
            Customization, NpcItemRarityExtraction, NpcItemReroll, Settings, MazeSelectAbility, MazeFloors,
            MazeProgress, Leaderboard, MultiClassCreate, ClassSkillChange, AccessoryDisassemble, NpcItemTierUpgrade)

} // namespace Orvane::Rules
