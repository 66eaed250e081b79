#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

enum class GroundTooltipTargetType {
    None,
    Unit,
    DungeonGate,
    ResourceMetal,
    MineMetal,
    UnitContainer,
    LocationContainer
};
ORVANE_ENUM(GroundTooltipTargetType, None, Unit, DungeonGate, ResourceMetal, MineMetal, UnitContainer,
            LocationContainer)

// A hint on the ground beside what a quest is about.
struct GroundTooltipConfig {
    GroundTooltipTargetType TargetType = GroundTooltipTargetType::None;
    Core::UILocalizationId TextKeyId;
    float RotationAngle = 0;
    float TargetOffset = 0;

    ORVANE_FIELDS(TargetType, TextKeyId, RotationAngle, TargetOffset)
};

struct ClassReward {
    Core::ClassId ClassId;
    Core::GoodsPackConfigId GoodsPackId;

    ORVANE_FIELDS(ClassId, GoodsPackId)
};

struct ClassRecipe {
    Core::ClassId Class;
    Core::RecipeId AutoSelectRecipe;

    ORVANE_FIELDS(Class, AutoSelectRecipe)
};

struct QuestCraftingConfig {
    std::vector<ClassRecipe> ClassReceipe;
    std::vector<Core::RecipeId> FreeRecipes;

    ORVANE_FIELDS(ClassReceipe, FreeRecipes)
};

struct DialogueConfig {
    Core::NpcId Npc;
    Core::DialogueId Dialogue;

    ORVANE_FIELDS(Npc, Dialogue)
};

struct TutorialQuestConfig {
    // The rewards of that class, then RewardId.
    std::vector<Core::GoodsPackConfigId> GetAllRewardsForClass(Core::ClassId classId) const;

    Core::QuestId QuestId;
    std::vector<ClassReward> RewardsByClasses;
    Core::GoodsPackConfigId RewardId;
    std::vector<Core::TutorialStepId> TutorialSteps;
    GroundTooltipConfig GroundTooltip;
    DialogueConfig DialogueAtStart;
    DialogueConfig DialogueAtComplete;
    bool BlockLocationExit = false;
    std::vector<Core::LocationId> BlockedLocations;
    bool EnableFastTravel = false;
    Core::LocationId TargetLocation;
    bool RequireLocationComplete = false;
    QuestCraftingConfig QuestCrafting;

    ORVANE_FIELDS(QuestId, RewardsByClasses, RewardId, TutorialSteps, GroundTooltip, DialogueAtStart,
                  DialogueAtComplete, BlockLocationExit, BlockedLocations, EnableFastTravel, TargetLocation,
                  RequireLocationComplete, QuestCrafting)
};

struct QuestLocation {
    Core::QuestId Quest;
    std::vector<Core::GlobalMapNodeId> Locations;

    ORVANE_FIELDS(Quest, Locations)
};

// The quests that a new player is led through.
struct StartTutorialEntry {
    // For a quest outside the sequence they give -1, false and null, and the last throws KeyNotFoundException.
    int GetQuestIndex(Core::QuestId questId) const;
    bool HasQuest(Core::QuestId questId) const { return GetQuestIndex(questId) != -1; }
    const TutorialQuestConfig* TryGetTutorialQuest(Core::QuestId questId) const;
    const TutorialQuestConfig& GetTutorialQuest(Core::QuestId questId) const;

    std::vector<TutorialQuestConfig> QuestSequence;
    std::vector<QuestLocation> UnlockLocationsOnQuestCompleted;

    ORVANE_FIELDS(QuestSequence, UnlockLocationsOnQuestCompleted)
};

struct StartTutorialRegistry final : Configuration::ConfigRegistry<Core::ConfigId, StartTutorialEntry> {};

namespace TutorialUtils {

// The quest after this one in the sequence; false with 0 for the last and for a quest outside it.
bool TryGetNextStageId(const StartTutorialEntry& config, Core::QuestId questId, Core::QuestId& nextQuestId);

} // namespace TutorialUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::StartTutorialEntry)
