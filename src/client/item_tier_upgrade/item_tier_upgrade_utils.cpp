/*
 * Decides what a tap on a candidate does and whether an upgrade may be requested. Both start from
 * the recipe: selecting stores it beside the item, and the check before the request reads it back
 * from there.
 */
#include "client/item_tier_upgrade/item_tier_upgrade_utils.h"

#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/item_upgrades/item_tier_upgrade_state.h"
#include "model/popups/popup_state.h"
#include "rules/containers/player_items_interface.h"

namespace Orvane::Client::ItemTierUpgrade::ItemTierUpgradeUtils {

using Rules::ExchangeStatus;

ExchangeStatus CanUpgradeItem(const Rules::UpgradeTierRecipe& recipe, Rules::IPlayerItems& playerItems) {
    // Tested before the free screen, as otherwise an empty choice would pass as Success there.
    if (!recipe.CanUpgrade) {
        return ExchangeStatus::NoItem;
    }
    // A free screen skips only the check of the price; the recipe must still allow the upgrade.
    if (playerItems.IsFree(Rules::ScreenType::NpcItemTierUpgrade)) {
        return ExchangeStatus::Success;
    }
    return Rules::ItemTierUpgradeOperations::HasEnoughItems(recipe, playerItems);
}

void SelectItem(const Rules::TargetItem& targetItem, IStore& store, const Model::ItemTierUpgradeState& state,
                const ClientItemTierUpgradeService& upgradeService, Core::NpcShopId shopId,
                const Configuration::ILocalizationProvider& localizationProvider) {
    // Compared by reference and not by item id, so a second item of the same kind in another slot
    // is a new choice and does not clear the first.
    if (state.TargetItemSlot.IsSameReference(targetItem)) {
        store.Dispatch(Model::ItemTierUpgradeResetEvent{});
        return;
    }
    if (targetItem.IsStack()) {
        return;
    }
    const Rules::UpgradeTierRecipe recipe = Rules::ItemTierUpgradeOperations::GetUpgradeTierRecipe(
        upgradeService.Shops(), upgradeService.Items(), targetItem.Item, shopId);
    if (recipe.CanUpgrade) {
        store.Dispatch(Model::ItemTierUpgradeSelectItemEvent{.ItemSlot = targetItem, .UpgradeTierRecipe = recipe});
        return;
    }
    // Nothing is reset here. A tap keeps the earlier choice, while a caller that has reset the
    // state beforehand is left with none.
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::MiddleLow,
                    .Message = localizationProvider.GetLocalizedString(SomethingWentWrong)}});
}

} // namespace Orvane::Client::ItemTierUpgrade::ItemTierUpgradeUtils
