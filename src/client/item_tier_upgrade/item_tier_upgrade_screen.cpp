/*
 * Runs the tier upgrade screen of a shop, from the list of candidates to the request. While the
 * screen is active, a state change refreshes the shop's types and candidates, selects the current
 * choice again so that its recipe is worked out anew, and fills the tabs, the list and the
 * preview. Clicks write to the store or the internal state and leave the refilling to that pass.
 * An upgrade is checked here first and then sent through the service; a success is announced and
 * opens the result window, a refusal shows an error.
 */
#include "client/item_tier_upgrade/item_tier_upgrade_screen.h"

#include "client/common/tabs.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "client/item_leveling/upgrade_screen_wiring.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/item_tier_upgrade/item_tier_upgrade_preview.h"
#include "client/item_tier_upgrade/item_tier_upgrade_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_tier_upgrade_state.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/text.h"
#include "rules/client_core/npc_registries.h"
#include "rules/items/player_items_index.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemTierUpgrade {

using Configuration::ItemType;
using Rules::ExchangeStatus;
using Rules::NotificationType;
using Rules::ScreenType;
using Rules::TargetItem;

namespace {

// Given with both kinds of refusal, the one found before the request and the one that comes back
// from it.
constexpr std::string_view CurrencySource = "NpcItemTierUpgrade";

} // namespace

void ItemTierUpgradeRootUIComponent::OnCreate() {
    // The preview reads its click callbacks only once, in its own OnCreate, so they go in through
    // the initial state here; the updates in OnStateChanges do not set them.
    UpgradeScreenUtils::WireScreen(*this, store.Lock(), currencyComponent->InitState(), tabsContainer->InitState(),
                                   sourceItems->InitState().Picker, previewUIComponent->InitState());
}

void ItemTierUpgradeRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::NpcItemTierUpgrade;
    if (active) {
        const Core::NpcShopId shopId = currentState.SelectedNpcShopState->SelectedShopId;
        const Rules::NpcShopUpgradeTierEntry& shop = npcShopUpgradeTierRegistry->Get(shopId);
        // Comes before UpdateCandidates, which takes the shop id and the item types from the
        // internal state and not from its argument.
        UpgradeScreenUtils::TakeShopItemTypes(UpdateInternalState(), internalState, shopId, shop.TypeToToTiers);
        UpgradeScreenUtils::ShowBalance(currencyComponent, currentState.CurrencyState, shop.MainCurrencyId, *previews);
        UpdateCandidates(shop);

        // Copied by value, as the reset below clears the stored choice. The reset has to come
        // first: selecting the item that is still chosen counts as a second tap and would clear
        // it. Selecting it again works out its recipe for the present shop; if there is none any
        // more, the choice stays cleared and a message tells so.
        const TargetItem chosen = currentState.ItemTierUpgradeState->TargetItemSlot;
        store->Dispatch(Model::ItemTierUpgradeResetEvent{});
        OnSourceSelectClick(chosen);
        const Model::ItemTierUpgradeState& choice = *currentState.ItemTierUpgradeState;

        UpdateComponent(tabsContainer, {.ItemTypes = internalState.ItemTypesToUpgrade,
                                        .SelectedItemType = internalState.SelectedItemType,
                                        .ScreenState = currentState.ScreenState,
                                        .FractionVisualRegistry = fractionVisualRegistry});
        {
            const auto edit = UpdateComponent(sourceItems);
            // The selection carries the revision of the choice, while the groups keep the stamp
            // from UpdateCandidates, so choosing another item does not require new groups.
            edit->Picker.SelectedItems.SetData({choice.TargetItemSlot}, currentState.ItemTierUpgradeState.Revision);
            edit->Picker.Previews = previews;
            edit->GroupedItems = internalState.GroupedItems;
        }
        const State::Item& item = choice.TargetItemSlot.Item;
        const Rules::UpgradeTierRecipe& recipe = choice.UpgradeTierRecipe;
        // An empty item id means that nothing is chosen. Both amounts are then 0, whereas a chosen
        // item whose recipe asks 5 essences gives a RequiredAmount of 5.
        const bool hasItem = item.Id != Core::ItemId();
        const auto edit = UpdateComponent(previewUIComponent);
        edit->HasItem = hasItem;
        edit->AvailableAmount =
            hasItem ? UpgradeScreenUtils::AvailableEssence(*playerItems, recipe.Essence, ScreenType::NpcItemTierUpgrade)
                    : 0;
        edit->RequiredAmount = hasItem ? recipe.Essence.Count : 0;
        edit->UpgradeTierRecipe = recipe;
        edit->SelectedItem = item;
        edit->SelectedType = internalState.SelectedItemType;
        edit->ItemModifierService = itemModifierService;
        edit->Previews = previews;
    }
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        UpdateInternalState()->IsActive = active;
        // Runs once on leaving, so a choice made at one shop is not carried to the next visit.
        if (!active) {
            ResetSelectedItem();
        }
    }
}

// Built anew for a new revision of the items, a tab, and another shop; the candidates of every type of the shop.
void ItemTierUpgradeRootUIComponent::UpdateCandidates(const Rules::NpcShopUpgradeTierEntry&) {
    const std::uint64_t itemsRevision = playerItems->Revision();
    if (candidates.IsCurrent(itemsRevision, internalState.NpcShopId)) {
        return;
    }
    const auto groups = itemTierUpgradeService->GetItemsForUpgradeTier(internalState.NpcShopId,
                                                                       internalState.ItemTypesToUpgrade.Elements());
    // The groups arrive with the revision of the player's items, which stays the same when only
    // the shop or the tab changes. The stamp from Renew takes its place, so that a rebuilt list
    // can be told from the one before.
    UpdateInternalState()->GroupedItems =
        ItemLevelingUtils::Restamped(groups, candidates.Renew(itemsRevision, internalState.NpcShopId));
}

void ItemTierUpgradeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    shopHeader->SetText(
        UpgradeScreenUtils::GetShopName(*npcShopVisualRegistry, *localizationProvider, internalState.NpcShopId));
    // The groups cover every type of the shop, so the hint appears when no type has a candidate
    // and not when just the open tab is empty.
    noItemsTooltipToggler->SetVisible(internalState.GroupedItems.IsEmpty());
}

void ItemTierUpgradeRootUIComponent::OnSourceSelectClick(const TargetItem& targetItem) {
    // The state is read from the store at the time of the call, since OnStateChanges calls this
    // right after a reset and needs the cleared choice to be seen.
    ItemTierUpgradeUtils::SelectItem(targetItem, *store, *store->Get<Model::ItemTierUpgradeState>(),
                                     *itemTierUpgradeService, internalState.NpcShopId, *localizationProvider);
}

void ItemTierUpgradeRootUIComponent::OnTabClick(ItemType type) {
    if (type == internalState.SelectedItemType) {
        return;
    }
    UpdateInternalState()->SelectedItemType = type;
    // The stamp knows only the items' revision and the shop, so a change of tab has to make it
    // stale by hand. A tap on the open tab returns above and keeps both the list and the choice.
    candidates.MarkStale();
    ResetSelectedItem();
}

void ItemTierUpgradeRootUIComponent::ResetSelectedItem() {
    store->Dispatch(Model::ItemTierUpgradeResetEvent{});
}

void ItemTierUpgradeRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UpgradeScreenUtils::OpenCurrencyPurchase(*store, {target.GetItem().Id, 0});
}

void ItemTierUpgradeRootUIComponent::OnItemInfoClick(const Canvas::RectTransform& rect,
                                                     const std::optional<State::Item>& item, bool isCreated) {
    UpgradeScreenUtils::ShowItemInfo(*store, rect, item, isCreated);
}

void ItemTierUpgradeRootUIComponent::OnUpgradeClick() {
    const Model::ItemTierUpgradeState& choice = *store->Get<Model::ItemTierUpgradeState>();
    // A copy, because choice refers to the state in the store, which the reset at the end clears.
    const Rules::UpgradeTierRecipe recipe = choice.UpgradeTierRecipe;
    const ExchangeStatus status = ItemTierUpgradeUtils::CanUpgradeItem(recipe, *playerItems);
    if (status != ExchangeStatus::Success) {
        ShowErrorResult(recipe, status);
        return;
    }
    // Reference and recipe are handed over by value before the reset, so the request does not
    // depend on the choice any longer. The choice is cleared whatever the answer will be.
    UpgradeTierAsync(choice.TargetItemSlot.Reference, recipe, internalState.NpcShopId);
    ResetSelectedItem();
}

void ItemTierUpgradeRootUIComponent::ShowErrorResult(const Rules::UpgradeTierRecipe& recipe, ExchangeStatus status) {
    UpgradeScreenUtils::ShowRefusal(*store, *localizationProvider, noResourcesMessageId, recipe.Currency, status,
                                    CurrencySource);
}

Task<> ItemTierUpgradeRootUIComponent::UpgradeTierAsync(State::SlotReference reference, Rules::UpgradeTierRecipe recipe,
                                                        Core::NpcShopId npcShopId) {
    // A tap during a running request is dropped here without a message. The scope below lives
    // until the coroutine ends, on a refusal as well as on success.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    const Rules::ItemTierUpgradeResult result =
        co_await itemTierUpgradeService->UpgradeItemTierAsync(reference, npcShopId);
    if (result.Status != ExchangeStatus::Success) {
        ShowErrorResult(recipe, result.Status);
        co_return;
    }
    Send<StaticGroup>(Model::ItemTierUpgradeCompleted::WithValue(
        internalState.NpcShopId, result.SourceItem, result.ResultItem, result.CurrencyItem, result.ItemPrice));
    // The items go to the store before the notification is made active: the window takes its
    // content only as it opens, and in the other order it could open with the items of the upgrade
    // before.
    store->Dispatch(Model::ItemTierUpgradeNotificationTargetChangedEvent{.SourceItem = result.SourceItem,
                                                                         .ResultItem = result.ResultItem});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemTierUpgrade});
}

void ItemTierUpgradeRootUIComponent::Back() {
    UpgradeScreenUtils::LeaveShop(*store);
}

} // namespace Orvane::Client::ItemTierUpgrade
