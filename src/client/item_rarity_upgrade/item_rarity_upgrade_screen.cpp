/*
 * Runs the shop screen where an item is chosen and its rarity raised. While the screen is active,
 * each state change copies the shop's settings into the internal state and then refreshes the
 * balance, the candidates, the picker and the preview, in that order, as later steps read what
 * earlier ones set. The chosen item and its recipe are held in the store, not in this class. An
 * upgrade is checked locally, sent through the service in a coroutine, and ends in either a
 * refusal or the window for choosing a modifier.
 */
#include "client/item_rarity_upgrade/item_rarity_upgrade_screen.h"

#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "client/item_leveling/upgrade_screen_wiring.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_preview.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/text.h"
#include "rules/client_core/npc_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/items/player_items_index.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemRarityUpgrade {

using Configuration::ItemType;
using Rules::ExchangeStatus;
using Rules::ScreenType;
using Rules::TargetItem;

namespace {

// Passed to ShowRefusal with each refusal from this screen, whether found by the local check or
// returned by the service.
constexpr std::string_view CurrencySource = "NpcItemRarityUpgrade";

} // namespace

void RarityUpgradeRootUIComponent::OnCreate() {
    // The children get their callbacks through their initial states, so this is done once at
    // creation and not on each refresh.
    UpgradeScreenUtils::WireScreen(*this, store.Lock(), currencyComponent->InitState(), tabsContainer->InitState(),
                                   sourceItems->InitState().Picker, previewUIComponent->InitState());
}

void RarityUpgradeRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::NpcItemRarityUpgrade;
    if (active) {
        const Core::NpcShopId shopId = currentState.SelectedNpcShopState->SelectedShopId;
        const Rules::NpcShopUpgradeRarityEntry& shop = npcShopUpgradeRarityRegistry->Get(shopId);
        {
            // The braces end this edit before the updates below, which read the shop id and the
            // item types from internalState.
            const auto edit = UpdateInternalState();
            UpgradeScreenUtils::TakeShopItemTypes(edit, internalState, shopId, shop.TypeToCost);
            edit->NewModifiersCount = shop.NewModifiersCount;
        }
        UpdateBalancePanel(shop);
        UpdateAvailableItems();
        UpdateLeftPart();
        UpdateRightPart(shop);
    }
    // Entering and leaving are found by comparing with the last stored value, so the back target
    // is switched once per change and not on each refresh. Leaving also drops the choice, so that
    // the next visit does not begin with an old item.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        UpdateInternalState()->IsActive = active;
        if (!active) {
            ResetSelectedItem();
        }
    }
}

void RarityUpgradeRootUIComponent::UpdateBalancePanel(const Rules::NpcShopUpgradeRarityEntry& shop) {
    UpgradeScreenUtils::ShowBalance(currencyComponent, currentState.CurrencyState, shop.MainCurrencyId, *previews);
    // Relies on the shop id that OnStateChanges has just taken into internalState, so this must
    // not be called ahead of that edit.
    const Core::FractionId fraction = npcShopRegistry->Get(internalState.NpcShopId).FractionId;
    const auto edit = UpdateComponent(reputationComponent);
    edit->FractionId = fraction;
    // The reputation level is worked out from the diaries at each refresh and not kept here.
    edit->Level = Rules::GetReputationLevel(*currentState.DiariesState, fraction, *diaryRegistry);
    edit->FractionVisualRegistry = fractionVisualRegistry;
}

// Built anew for a new revision of the items, a tab, and another shop; the candidates of every type of the shop.
void RarityUpgradeRootUIComponent::UpdateAvailableItems() {
    const std::uint64_t itemsRevision = playerItems->Revision();
    // The revision and the shop id together decide whether the list still holds. With both
    // unchanged the search through the player's items is skipped, which matters because this runs
    // on every state change of the open screen.
    if (candidates.IsCurrent(itemsRevision, internalState.NpcShopId)) {
        return;
    }
    const auto groups = itemRarityUpgradeService->GetItemsForUpgradeRarity(internalState.NpcShopId,
                                                                           internalState.ItemTypesToUpgrade.Elements());
    // Renew gets the same pair that IsCurrent checks above, and its stamp goes into the new
    // groups.
    UpdateInternalState()->GroupedItems =
        ItemLevelingUtils::Restamped(groups, candidates.Renew(itemsRevision, internalState.NpcShopId));
}

// The chosen item is chosen again, so that its recipe follows the player's items and the shop.
void RarityUpgradeRootUIComponent::UpdateLeftPart() {
    // Taken by value, because the reset that follows clears the state it comes from.
    const TargetItem chosen = currentState.ItemRarityUpgradeState->TargetItemSlot;
    store->Dispatch(Model::ItemRarityUpgradeResetEvent{});
    // Goes through the click handler, so that a refresh and a click choose an item by the same
    // rules.
    OnSourceSelectClick(chosen);

    UpdateComponent(tabsContainer, {.ItemTypes = internalState.ItemTypesToUpgrade,
                                    .SelectedItemType = internalState.SelectedItemType,
                                    .ScreenState = currentState.ScreenState,
                                    .FractionVisualRegistry = fractionVisualRegistry});
    // The chosen item is the picker's target, framed as such; the rarity upgrade has no other chosen items.
    const auto edit = UpdateComponent(sourceItems);
    edit->Picker.SourceItemSlot = currentState.ItemRarityUpgradeState->TargetItemSlot;
    edit->Picker.Previews = previews;
    edit->GroupedItems = internalState.GroupedItems;
}

void RarityUpgradeRootUIComponent::UpdateRightPart(const Rules::NpcShopUpgradeRarityEntry& shop) {
    const Model::ItemRarityUpgradeState& choice = *currentState.ItemRarityUpgradeState;
    const State::Item& item = choice.TargetItemSlot.Item;
    const Rules::UpgradeRarityRecipe& recipe = choice.UpgradeRarityRecipe;
    // The slot is not an optional, so an empty choice is recognised by an item with the default
    // id.
    const bool hasItem = item.Id != Core::ItemId();
    const auto edit = UpdateComponent(previewUIComponent);
    edit->HasItem = hasItem;
    // Without an item the recipe has no meaning and both amounts are 0. With one, an essence count
    // of 3 in the recipe gives a required amount of 3.
    edit->AvailableAmount =
        hasItem ? UpgradeScreenUtils::AvailableEssence(*playerItems, recipe.Essence, ScreenType::NpcItemRarityUpgrade)
                : 0;
    edit->RequiredAmount = hasItem ? recipe.Essence.Count : 0;
    edit->SelectedItem = item;
    edit->UpgradeRarityRecipe = recipe;
    edit->SelectedType = internalState.SelectedItemType;
    // The two ranks come from the shop and are set with or without an item, since the tooltip
    // names the required level before anything is chosen.
    edit->DecreaseItemRank = shop.DecreaseItemRank;
    edit->RequiredItemRank = shop.RequiredItemRank;
    edit->Previews = previews;
}

void RarityUpgradeRootUIComponent::OnRender() {
    // Set before the early return, so that leaving the screen hides the view; the header and the
    // tooltip are refreshed only while it is shown.
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    shopHeader->SetText(
        UpgradeScreenUtils::GetShopName(*npcShopVisualRegistry, *localizationProvider, internalState.NpcShopId));
    noItemsTooltipToggler->SetVisible(internalState.GroupedItems.IsEmpty());
}

void RarityUpgradeRootUIComponent::OnTabClick(ItemType type) {
    // A click on the tab that is already open must not lose the chosen item.
    if (type == internalState.SelectedItemType) {
        return;
    }
    UpdateInternalState()->SelectedItemType = type;
    // The tab is not part of the pair that the stamp compares. Without this call
    // UpdateAvailableItems would find the same revision and shop and keep the old list.
    candidates.MarkStale();
    ResetSelectedItem();
}

void RarityUpgradeRootUIComponent::OnSourceSelectClick(const TargetItem& target) {
    // The choice is read from the store and not from currentState, because UpdateLeftPart calls
    // this right after a reset, when the snapshot may still show the choice from before it.
    ItemRarityUpgradeUtils::SelectItem(target, *store, *store->Get<Model::ItemRarityUpgradeState>(),
                                       *itemRarityUpgradeService, internalState.NpcShopId, *localizationProvider);
}

bool RarityUpgradeRootUIComponent::IsSourceSlotBlocked(const TargetItem& target) const {
    // An item needs at least as many levels as the upgrade takes, because the preview subtracts
    // them in an unsigned number. With a decrease of 5, an item at level 4 is blocked, while one
    // at 5 goes on to the recipe check.
    if (target.Item.Rank < npcShopUpgradeRarityRegistry->Get(internalState.NpcShopId).DecreaseItemRank) {
        return true;
    }
    // The recipe is asked for each slot's own item; the one in the store belongs to the chosen
    // item.
    return !itemRarityUpgradeService->GetUpgradeRarityRecipe(target.Item, internalState.NpcShopId).CanUpgrade;
}

void RarityUpgradeRootUIComponent::ResetSelectedItem() {
    store->Dispatch(Model::ItemRarityUpgradeResetEvent{});
}

void RarityUpgradeRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UpgradeScreenUtils::OpenCurrencyPurchase(*store, {target.GetItem().Id, 0});
}

void RarityUpgradeRootUIComponent::OnItemInfoClick(const Canvas::RectTransform& rect,
                                                   const std::optional<State::Item>& item, bool isCreated) {
    UpgradeScreenUtils::ShowItemInfo(*store, rect, item, isCreated);
}

void RarityUpgradeRootUIComponent::OnUpgradeClick() {
    // Read from the store at the moment of the click, so that a snapshot lagging behind cannot
    // send an earlier choice.
    const Model::ItemRarityUpgradeState& choice = *store->Get<Model::ItemRarityUpgradeState>();
    const Rules::UpgradeRarityRecipe recipe = choice.UpgradeRarityRecipe;
    // Checks the recipe against the player's items before anything is sent. A refusal here returns
    // ahead of the reset below, so the item stays chosen for another try.
    const ExchangeStatus status = ItemRarityUpgradeUtils::CanUpgradeItem(recipe, *playerItems);
    if (status != ExchangeStatus::Success) {
        ShowErrorResult(recipe, status);
        return;
    }
    // The call is not awaited. Its arguments are copies, so the reset that follows can clear the
    // choice while the request is still under way.
    UpgradeRarityAsync(choice.TargetItemSlot.Reference, recipe, internalState.NpcShopId);
    ResetSelectedItem();
}

void RarityUpgradeRootUIComponent::ShowErrorResult(const Rules::UpgradeRarityRecipe& recipe, ExchangeStatus status) {
    // Both the check on click and the service's answer end here, so the player sees the same kind
    // of refusal for the same status.
    UpgradeScreenUtils::ShowRefusal(*store, *localizationProvider, noResourcesMessageId, recipe.Currency, status,
                                    CurrencySource);
}

// Takes its parameters by value, since a reference could dangle by the time the request returns.
Task<> RarityUpgradeRootUIComponent::UpgradeRarityAsync(State::SlotReference reference,
                                                        Rules::UpgradeRarityRecipe recipe, Core::NpcShopId npcShopId) {
    // A second click during a running request ends here. The check must stand before the scope
    // below, which turns the loading notification on for this very call.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Lives until the coroutine ends, so the loading notification is taken down after a refusal as
    // well as after a success.
    UI::LoadingNotificationScope loading(store);
    const Rules::RerollResult result = co_await itemRarityUpgradeService->UpgradeItemRarityAsync(reference, npcShopId);
    // The service can still refuse what the local check let through, so its status decides whether
    // there is a result to show.
    if (result.Status != ExchangeStatus::Success) {
        ShowErrorResult(recipe, result.Status);
        co_return;
    }
    // The source given here is the value that the analytics handler looks for, so a different one
    // would leave rarity upgrades unreported.
    ItemRarityUpgradeUtils::ShowChangeModifierNotification(
        *store, reference, result.ResultItem, result.RerollModifierVariants, result.RerollModifierIndex,
        recipe.Currency, npcShopId, Model::ChangeModifierSource::UpgradeRarity);
}

void RarityUpgradeRootUIComponent::Back() {
    // The choice is not reset here: that happens in OnStateChanges once the screen is no longer
    // the active one.
    UpgradeScreenUtils::LeaveShop(*store);
}

} // namespace Orvane::Client::ItemRarityUpgrade
