/*
 * Describes single tutorial instructions as configuration data. A step names a kind of target
 * through InteractiveAreaType, StepConditions narrows down when it may show and which targets of
 * that kind count, and its other fields set the text, the finger and how input is held back. Steps
 * carry no order and no link to a successor: a quest's TutorialSteps list refers to them by id.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/alignment.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {

// What a step points at. Only a target of the step's kind serves it; numbers without a member are not used.
enum class InteractiveAreaType : std::int32_t {
    // Each number is written out, so a member can be added between others without shifting the
    // ones after it.
    None = 0,
    AttackButton = 1,
    LeftStick = 2,
    InteractionButton = 3,
    LootContainerTutorialView = 4,
    LootContainerTakeAll = 5,
    FastSlot1 = 6,
    SkillButton1 = 7,
    SkillButton2 = 8,
    Minimap = 9,
    InventoryView = 10,
    EquipmentView = 11,
    // A different kind from EnterLocationButton, 18: a step that names one is not served by a
    // target of the other.
    EnterLocation = 12,
    MenuButton = 13,
    CraftMenuButton = 14,
    CraftTab = 15,
    CraftButtonMenu = 16,
    GlobalMapCenter = 17,
    EnterLocationButton = 18,
    FindPartyButton = 19,
    LocationGoal = 20,
    ActivityPointsProgress = 21,
    GlobalMapReputation = 22,
    CraftButtonMainScreen = 23,
    StockMenuButton = 24,
    StockView = 25,
    // Not interchangeable with LootContainerTutorialView, 4, or LootContainerTutorialPutAll, 72,
    // in spite of the shared prefix.
    LootContainer = 26,
    FractionUpgrades = 27,
    FractionUpgradeRewards = 28,
    FractionUpgradeButton = 29,
    BackButton = 30,
    // The count jumps from 30 to 34 here; removing the explicit number would turn this member into
    // 31 and shift those that rely on it.
    ClassesView = 34,
    ClassChangeButton = 35,
    ReputationTrackingList = 36,
    ReputationTrackingInfo = 37,
    ReputationTrackingReward = 38,
    ReputationTrackingRecipe = 39,
    ReputationTrackingButton = 40,
    ClassUpgradeAvailableItems = 41,
    ClassUpgradeSelectedItems = 42,
    ClassUpgradeProgress = 43,
    ClassUpgradeNextLevelBonuses = 44,
    ClassUpgradeUpgradeButton = 45,
    LocationInfoWindow = 46,
    LocationPlayModeTabs = 47,
    LocationGroupModeTab = 48,
    LocationGroupModeRewardsPreview = 49,
    LocationFindGroupButton = 50,
    EquipmentCraftSelectResource = 51,
    EquipmentCraftSelectCount = 52,
    EquipmentCraftCraftButton = 53,
    EquipmentCraftSpeedUpButton = 54,
    EquipmentCraftCollectButton = 55,
    LocationExitToLocationButton = 57,
    NpcRepairItemList = 58,
    NpcRepairTabList = 59,
    NpcRepairResult = 60,
    NpcRepairEnergy = 61,
    NpcRepairButton = 62,
    NpcDialogueText = 63,
    NpcDialogueShopTab = 64,
    ItemLevelUpgradeItem = 65,
    ItemLevelUpgradeBonuses = 66,
    ItemLevelUpgradeItemsList = 67,
    ItemLevelUpgradeButton = 68,
    // A kind of its own beside CraftButtonMenu, 16, so a step has to name the exact one its target
    // carries.
    CraftButtonMenu2 = 70,
    RepairEquipment = 71,
    LootContainerTutorialPutAll = 72,
    RarityExtractionItemsList = 73,
    RarityExtractionTargetItem = 74,
    RarityExtractionResults = 75,
    RarityExtractionLevelUp = 76,
    UpgradeRarityItemList = 77,
    UpgradeRarityRequiredResource = 78,
    UpgradeRarityResult = 79,
    UpgradeRarityTooltip = 80,
    UpgradeRarityButton = 81,
    RerollModificatorItemList = 82,
    RerollModificatorRequiredResource = 83,
    RerollModificatorSelectModifier = 84,
    RerollModificatorTooltip = 85,
    DiaryFooter = 100,
    DiaryStageRewards = 101,
    DiaryFractionTabs = 102,
    DiaryFractionLevelProgress = 103,
    DiaryPremiumButton = 104,
    DiaryHudButton = 105,
    DiaryQuestChain = 106,
    DiaryReputationButton = 107,
    DiaryNewFraction = 108,
    DiarySelectButton = 110,
    AltarDesiresTabs = 111,
    AltarDesiresItem = 112,
    AltarDesiresProgress = 113,
    AltarDesiresBottomTooltip = 114,
    ClassSkillChangeTab = 115,
    ClassSkillChangeSkills = 116,
    ClassSkillChangeSlots = 117,
    ClassDetailsUpgradeButton = 118,
};
// Repeats the members by name, in the order of the enum and without their numbers. A member that
// is added, renamed or removed has to be changed in both lists.
ORVANE_ENUM(InteractiveAreaType, None, AttackButton, LeftStick, InteractionButton, LootContainerTutorialView,
            LootContainerTakeAll, FastSlot1, SkillButton1, SkillButton2, Minimap, InventoryView, EquipmentView,
            EnterLocation, MenuButton, CraftMenuButton, CraftTab, CraftButtonMenu, GlobalMapCenter, EnterLocationButton,
            FindPartyButton, LocationGoal, ActivityPointsProgress, GlobalMapReputation, CraftButtonMainScreen,
            StockMenuButton, StockView, LootContainer, FractionUpgrades, FractionUpgradeRewards, FractionUpgradeButton,
            BackButton, ClassesView, ClassChangeButton, ReputationTrackingList, ReputationTrackingInfo,
            ReputationTrackingReward, ReputationTrackingRecipe, ReputationTrackingButton, ClassUpgradeAvailableItems,
            ClassUpgradeSelectedItems, ClassUpgradeProgress, ClassUpgradeNextLevelBonuses, ClassUpgradeUpgradeButton,
            LocationInfoWindow, LocationPlayModeTabs, LocationGroupModeTab, LocationGroupModeRewardsPreview,
            LocationFindGroupButton, EquipmentCraftSelectResource, EquipmentCraftSelectCount, EquipmentCraftCraftButton,
            EquipmentCraftSpeedUpButton, EquipmentCraftCollectButton, LocationExitToLocationButton, NpcRepairItemList,
            NpcRepairTabList, NpcRepairResult, NpcRepairEnergy, NpcRepairButton, NpcDialogueText, NpcDialogueShopTab,
            ItemLevelUpgradeItem, ItemLevelUpgradeBonuses, ItemLevelUpgradeItemsList, ItemLevelUpgradeButton,
            CraftButtonMenu2, RepairEquipment, LootContainerTutorialPutAll, RarityExtractionItemsList,
            RarityExtractionTargetItem, RarityExtractionResults, RarityExtractionLevelUp, UpgradeRarityItemList,
            UpgradeRarityRequiredResource, UpgradeRarityResult, UpgradeRarityTooltip, UpgradeRarityButton,
            RerollModificatorItemList, RerollModificatorRequiredResource, RerollModificatorSelectModifier,
            RerollModificatorTooltip, DiaryFooter, DiaryStageRewards, DiaryFractionTabs, DiaryFractionLevelProgress,
            DiaryPremiumButton, DiaryHudButton, DiaryQuestChain, DiaryReputationButton, DiaryNewFraction,
            DiarySelectButton, AltarDesiresTabs, AltarDesiresItem, AltarDesiresProgress, AltarDesiresBottomTooltip,
            ClassSkillChangeTab, ClassSkillChangeSkills, ClassSkillChangeSlots, ClassDetailsUpgradeButton)

// The finger that shows how to use the target.
enum class TutorialEffectType : std::int32_t { None = 0, FingerPress = 1, FingerMove = 2 };
ORVANE_ENUM(TutorialEffectType, None, FingerPress, FingerMove)

// When a step may be shown, and which of the targets of its kind serve it. An empty list accepts anything.
struct StepConditions {
    // A flag and not a list, so the rule that empty accepts anything does not speak for it.
    bool HasAttackTarget = false;
    std::vector<Core::InteractionId> Interactions;
    std::vector<ScreenType> Screens;
    std::vector<NotificationType> NotificationTypes;
    // Of these only the first list that is not empty, in the order shops, locations, items, is held against what the
    // target shows.
    std::vector<Core::NpcShopId> NpcShopIds;
    // With an item and a location both set and no shop, the location is tested and the item
    // ignored, although items are declared first.
    std::vector<Core::ItemId> ItemIds;
    // Set together with a shop, this list is passed over as well, since shops come before
    // locations.
    std::vector<Core::LocationId> LocationIds;

    // Names the fields a second time, so a change to the members above has to be carried over
    // here.
    ORVANE_FIELDS(HasAttackTarget, Interactions, Screens, NotificationTypes, NpcShopIds, ItemIds, LocationIds)
};

// What the global map does while the step is the one shown.
struct GlobalMapConfig {
    // Concerns the global map alone; TutorialStepEntry::BlockScreen is the separate switch for
    // input outside the step's target. Both are off by default, and setting one does not set the
    // other.
    bool BlockInput = false;
    // A node of the global map, whereas StepConditions::LocationIds holds ids declared as
    // locations. The same place may need to be given in both forms.
    Core::GlobalMapNodeId FocusLocation;

    ORVANE_FIELDS(BlockInput, FocusLocation)
};

// One instruction that the tutorial lays over the game.
struct TutorialStepEntry {
    float StartDelay = 0;
    Core::UILocalizationId DescriptionTextKeyId;
    float DescriptionWidth = 0;
    float DescriptionHeight = 0;
    Canvas::Alignment DescriptionTextAlignment = Canvas::Alignment::Center;
    // Starts at 30, while the delay, width and height above start at 0. An entry built without
    // setting it keeps 30, with AutoSizeText off.
    int TextSize = 30;
    bool AutoSizeText = false;
    // Chooses the kind of target, and Conditions then narrows the choice among targets of that
    // kind. Left at None, the step names no kind.
    InteractiveAreaType InteractiveArea = InteractiveAreaType::None;
    bool ShowInteractionAreaBorder = false;
    // On by default, but EffectType starts as None, so a step built from the defaults still names
    // no finger. To get one, EffectType has to be set too.
    bool ShowEffects = true;
    TutorialEffectType EffectType = TutorialEffectType::None;
    // Input outside the step's target is blocked, and so is the back key.
    bool BlockScreen = false;
    // A tap on the overlay ends the step.
    bool Skippable = false;
    // A tap on the overlay runs the action that whoever activated the step gave it.
    bool CustomAction = false;
    bool RoundSelection = false;
    // A default value holds only empty lists, so those lists turn no target away.
    StepConditions Conditions;
    GlobalMapConfig GlobalMap;

    ORVANE_FIELDS(StartDelay, DescriptionTextKeyId, DescriptionWidth, DescriptionHeight, DescriptionTextAlignment,
                  TextSize, AutoSizeText, InteractiveArea, ShowInteractionAreaBorder, ShowEffects, EffectType,
                  BlockScreen, Skippable, CustomAction, RoundSelection, Conditions, GlobalMap)
};

// The id is the key and is not repeated in the entry. Quests store these ids, so changing the id
// of a step means changing the TutorialSteps lists that name it.
struct TutorialStepRegistry final : Configuration::ConfigRegistry<Core::TutorialStepId, TutorialStepEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::TutorialStepRegistry::Entry)
