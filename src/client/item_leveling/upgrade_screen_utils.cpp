/*
 * Gathers the store events, tooltips and amounts that upgrade screens have in common. The
 * functions keep no state: each takes the store, registries or items it works on, and most of them
 * change what the player sees by dispatching events. WireItemInfoClicks leads the slot and essence
 * taps to ShowItemInfo, while ShowRefusal turns a failed exchange into either a message or a
 * currency popup.
 */
#include "client/item_leveling/upgrade_screen_utils.h"

#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_index.h"
#include "state/inventory/currency_state.h"
#include "ui/core/ui_component_core.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::UpgradeScreenUtils {

using ItemLeveling::ItemLevelUpgradeResultSlotUIComponent;

void ShowItemInfo(IStore& store, const Canvas::RectTransform& rect, const std::optional<State::Item>& item,
                  bool isCreated) {
    // An item with a default id counts as an empty slot, just as a missing one does, and opens no
    // tooltip.
    if (item && item->Id != Core::ItemId()) {
        UI::IntoTooltipUtils::ShowItemInfo(store, rect, *item, {}, isCreated);
    }
}

// Overwrites the three callbacks passed in. Each one keeps its own Ref to the store and asks the
// slot for its item at the tap, so the wiring need not be repeated when the item changes.
void WireItemInfoClicks(const Object& owner, const Ref<IStore>& store, SlotClick& onSourceClick,
                        SlotClick& onResultClick, RecipeClick& onRecipeClick) {
    onSourceClick = {&owner, [store](const ItemLevelUpgradeResultSlotUIComponent& slot) {
                         ShowItemInfo(*store, slot.RootRect(), slot.TargetItem(), true);
                     }};
    onResultClick = {&owner, [store](const ItemLevelUpgradeResultSlotUIComponent& slot) {
                         ShowItemInfo(*store, slot.RootRect(), slot.TargetItem(), false);
                     }};
    onRecipeClick = {&owner, [store](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) {
                         // The tap gives only an id, so a single item is built for the tooltip;
                         // the amount that the recipe asks is not part of it.
                         ShowItemInfo(*store, *rect, State::Item{.Id = id, .Count = 1}, true);
                     }};
}

void ShowBalance(const Handle<ShopScreens::CurrencyItemContainerUIComponent>& balance,
                 const Snapshot<State::CurrencyState>& currency, Core::ItemId shopCurrency,
                 const ItemWidgets::ItemPreviewRegistries& previews) {
    const auto edit = UI::UpdateComponent(balance);
    edit->Currency = currency;
    // The list holds just the shop's currency, and the second argument is that id's value, so it
    // differs whenever the listed currency does.
    edit->Ids.SetData({shopCurrency}, shopCurrency.Value);
    edit->ItemVisualRegistry = previews.Preview().ItemVisualRegistry;
}

std::uint32_t AvailableEssence(Rules::IPlayerItems& items, const Configuration::ItemPrice& essence,
                               Rules::ScreenType screen) {
    const std::uint32_t held = Rules::GetItemCount(items, essence.Id);
    // On a free screen the price is added to the stock, so the check against it passes even with
    // nothing held. With 3 held and a price of 5, a free screen gives 8 and any other gives 3.
    return items.IsFree(screen) ? held + essence.Count : held;
}

void LeaveShop(IStore& store) {
    store.Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

void OpenCurrencyPurchase(IStore& store, const Configuration::CurrencyItem& item) {
    // The required item is dispatched before the notification, so it is already set when the
    // purchase is asked to open.
    store.Dispatch(Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = item});
    store.Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopPurchaseCurrency});
}

void ShowNoResources(IStore& store, const Configuration::ILocalizationProvider& texts, Core::UILocalizationId message) {
    // The text is localized here, so the message carries the finished string and not its id.
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot, .Message = texts.GetLocalizedString(message)}});
}

void ShowRefusal(IStore& store, const Configuration::ILocalizationProvider& texts, Core::UILocalizationId noResources,
                 const Configuration::CurrencyItem& price, Rules::ExchangeStatus status, std::string_view source) {
    // Only a shortage of essence or currency has something to show; the caller may pass any other
    // status and nothing is dispatched.
    switch (status) {
    case Rules::ExchangeStatus::NoResources:
        ShowNoResources(store, texts, noResources);
        return;
    case Rules::ExchangeStatus::NoCurrency:
        // The view is copied into a string of its own, so the popup does not depend on the
        // caller's buffer.
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(store, *StaticGroup::Instance(), price, std::string(source));
        return;
    default:
        return;
    }
}

std::string GetShopName(const Rules::NpcShopVisualRegistry& visuals, const Configuration::ILocalizationProvider& texts,
                        Core::NpcShopId shopId) {
    // The lookup gives null for a shop that has no entry, so it is checked before the name is
    // read.
    const Rules::NpcShopVisualEntry* visual = visuals.TryGet(shopId);
    return visual ? texts.GetLocalizedString(visual->NameStringId) : std::string();
}

} // namespace Orvane::Client::UpgradeScreenUtils
