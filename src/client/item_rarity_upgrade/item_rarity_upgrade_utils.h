#pragma once

#include <vector>

#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "rules/containers/target_item.h"
#include "rules/declarations.h"
#include "rules/exchange/rarity_upgrade.h"

namespace Orvane::Model {
struct ItemRarityUpgradeState;
}

namespace Orvane::Client::ItemRarityUpgrade {

class ClientItemRarityUpgradeService;

namespace ItemRarityUpgradeUtils {

// "{0}" is the level that the shop asks.
inline constexpr Core::UILocalizationId LevelIsLowId{-1778121381};
inline constexpr Core::UILocalizationId ItemWithMaxRarityId{1342292197};

// Whether the upgrade button may send its request; always on a free screen.
Rules::ExchangeStatus CanUpgradeItem(const Rules::UpgradeRarityRecipe& recipe, Rules::IPlayerItems& playerItems);

// A tap on a candidate: the chosen one again clears the choice, a stack is ignored, an item without a recipe or with
// too few levels to lose keeps the previous choice and tells so.
void SelectItem(const Rules::TargetItem& targetItem, IStore& store, const Model::ItemRarityUpgradeState& state,
                const ClientItemRarityUpgradeService& upgradeService, Core::NpcShopId shopId,
                const Configuration::ILocalizationProvider& localizationProvider);

// Opens the choice of a modifier for the slot that a rarity upgrade or a reroll left open.
void ShowChangeModifierNotification(IStore& store, State::SlotReference reference, const State::Item& item,
                                    const std::vector<State::Modifier>& modifierVariants,
                                    std::uint16_t rerollModifierIndex, Configuration::CurrencyItem upgradeCost,
                                    Core::NpcShopId npcShopId, Model::ChangeModifierSource source);

} // namespace ItemRarityUpgradeUtils
} // namespace Orvane::Client::ItemRarityUpgrade
