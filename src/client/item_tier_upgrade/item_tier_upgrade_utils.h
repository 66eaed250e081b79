#pragma once

#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "rules/containers/target_item.h"
#include "rules/declarations.h"
#include "rules/exchange/tier_upgrade.h"

namespace Orvane::Model {
struct ItemTierUpgradeState;
}

namespace Orvane::Client::ItemTierUpgrade {

class ClientItemTierUpgradeService;

namespace ItemTierUpgradeUtils {

// Shown when the chosen item has no recipe at the shop.
inline constexpr Core::UILocalizationId SomethingWentWrong{1146777126};

// Whether the upgrade button may send its request. Nothing chosen is NoItem, also on a free screen.
Rules::ExchangeStatus CanUpgradeItem(const Rules::UpgradeTierRecipe& recipe, Rules::IPlayerItems& playerItems);

// A tap on a candidate: the chosen one again clears the choice, a stack is ignored, and an item without a recipe keeps
// the previous choice and tells so.
void SelectItem(const Rules::TargetItem& targetItem, IStore& store, const Model::ItemTierUpgradeState& state,
                const ClientItemTierUpgradeService& upgradeService, Core::NpcShopId shopId,
                const Configuration::ILocalizationProvider& localizationProvider);

} // namespace ItemTierUpgradeUtils
} // namespace Orvane::Client::ItemTierUpgrade
