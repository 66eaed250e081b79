#pragma once

#include "configuration/core/currency_item.h"
#include "rules/goods_packs/config/grants.h"
#include "rules/items/equipment_item_registry.h"
#include "state/items/item.h"

namespace Orvane::Rules {

enum class GoodsPackUnpackStatus : std::uint8_t { None, Success, NoCurrency, NoResources, InvalidArguments };
ORVANE_ENUM(GoodsPackUnpackStatus, None, Success, NoCurrency, NoResources, InvalidArguments)

// On whose behalf packs were unpacked. Analytics send the name.
enum class UnpackingSource {
    Shop,
    Diary,
    EnterRewards,
    FractionReputation,
    Quest,
    Gift,
    BattlePass,
    Tutorial,
    Item,
    MazeRewards,
    MazeSeasonRewards
};
ORVANE_ENUM(UnpackingSource, Shop, Diary, EnterRewards, FractionReputation, Quest, Gift, BattlePass, Tutorial, Item,
            MazeRewards, MazeSeasonRewards)

// Marks the storage element that takes the items which do not fit.
struct GoodsPackDecorations {
    std::string BundleGuid; // of its picture; empty for none
    Core::UILocalizationId LabelId;

    bool operator==(const GoodsPackDecorations&) const = default;
};

// What a set of goods packs granted. A refusal has nothing but its status.
struct GoodsPackUnpackingResult {
    GoodsPackUnpackStatus Status = GoodsPackUnpackStatus::None;
    std::vector<Core::GoodsPackConfigId> UnpackedIds; // as requested, repeats included
    State::ItemList NewItems;
    std::vector<Configuration::CurrencyItem> NewCurrency; // one element for each currency
    std::vector<ClassUnlockParameters> UnlockClasses;
    std::optional<std::vector<Core::RecipeId>> UnlockedRecipeIds; // absent reads as empty
    std::optional<std::vector<NpcShopUpgrade>> UpgradedNpcShops;  // likewise
    std::vector<NodeTierConfig> UpgradeNodeTiers;
    std::vector<Core::UnitCustomizationId> UnlockedCustomizationIds;
    std::vector<Core::DiaryId> UnlockedDiaryIds;
    std::vector<Core::DiaryId> DiaryPremiums;
    std::vector<EquipmentUpgradeConfig> EquipmentUpgrades;
    std::vector<Core::LocationId> UnlockedLocations;
    bool IsInventoryRewardSentToStorage = false;
    // The packs are gifts: what of each outlasts the keep's restart (its currency, experience and doubled experience)
    // is given once a player, and a gift given again brings none of it.
    bool IsGift = false;
    // Of the gifts, those given now that hold any of this for the first time; they are marked as received.
    std::vector<Core::GoodsPackConfigId> LastingGifts;
    int ClassLevelExperience = 0;
    int ClassExperiencePremiumMinutes = 0;
    int BattlePassLevels = 0;
    int BattlePassExperience = 0;
    bool BattlePassPremium = false;
    int RespawnTokens = 0;

    bool IsSuccess() const { return Status == GoodsPackUnpackStatus::Success; }
    bool operator==(const GoodsPackUnpackingResult&) const = default;
};

} // namespace Orvane::Rules
