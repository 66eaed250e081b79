#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/content/asset_reference.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle_pass/battle_pass_registries.h"

namespace Orvane::Rules {

// One element of a level's reward: the element at `RewardIndex` of the free or premium goods pack of that level, as
// the goods-pack provider lists it.
struct BattlePassRewardElement {
    int LevelIndex = 0;
    int RewardIndex = 0;
    bool IsPremium = false;

    ORVANE_FIELDS(LevelIndex, RewardIndex, IsPremium)

    bool operator==(const BattlePassRewardElement&) const = default;
};

// How a pass is drawn: its name and pictures, its milestones, and the rewards that it shows off.
struct BattlePassVisualEntry {
    Core::UILocalizationId NameId;
    AssetReference Illustration;
    std::vector<int> MilestoneLevels; // level numbers from 1, ascending, the last level last
    std::vector<BattlePassRewardElement> HighlightingRewardElements;
    std::vector<BattlePassRewardElement> PreviewElements;
    AssetReference PreviewBackground;
    Core::UILocalizationId PreviewLabelId;
    Core::UILocalizationId PreviewDescription1Id;
    Core::UILocalizationId PreviewDescription2Id;
    bool IsPreviewIllustrationActive = false;
    AssetReference PreviewIllustration;
    // From this level on, collecting everything without premium first shows what premium would add.
    int MinLevelIndexToPreviewPremiumRewards = 0;

    ORVANE_FIELDS(NameId, Illustration, MilestoneLevels, HighlightingRewardElements, PreviewElements, PreviewBackground,
                  PreviewLabelId, PreviewDescription1Id, PreviewDescription2Id, IsPreviewIllustrationActive,
                  PreviewIllustration, MinLevelIndexToPreviewPremiumRewards)
};

// The shop offer that sells a pass's premium, and what its window shows of the pass.
struct BattlePassPremiumOfferEntry {
    Core::ShopOfferConfigId PremiumOfferId;
    Core::UILocalizationId DescriptionId;
    AssetReference BackgroundIllustration;
    std::vector<AssetReference> PreviewIllustrations;
    bool IsCustomizationButtonActive = false;
    Core::UILocalizationId CustomizationButtonId;
    CustomizationPreset Parameters; // put on the player's figure by the customization button

    ORVANE_FIELDS(PremiumOfferId, DescriptionId, BackgroundIllustration, PreviewIllustrations,
                  IsCustomizationButtonActive, CustomizationButtonId, Parameters)
};

struct BattlePassVisualRegistry final : AbstractBattlePassRegistry<BattlePassVisualEntry> {};
struct BattlePassPremiumOfferRegistry final : AbstractBattlePassRegistry<BattlePassPremiumOfferEntry> {};

namespace BattlePassVisualRegistryExtensions {

inline bool IsSuitableReward(const BattlePassRewardElement& element, bool isPremium, int levelIndex, int rewardIndex) {
    return element.IsPremium == isPremium && element.LevelIndex == levelIndex && element.RewardIndex == rewardIndex;
}

bool IsHighlightingReward(const BattlePassVisualEntry& entry, bool isPremium, int levelIndex, int rewardIndex);

} // namespace BattlePassVisualRegistryExtensions

} // namespace Orvane::Rules
