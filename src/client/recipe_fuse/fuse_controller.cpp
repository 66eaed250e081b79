/*
 * Turns fuse requests into changes of the stored fuse state and runs the fuse itself. Choosing a
 * recipe stores its id and fills a list of slots of the recipe's size; later requests put items
 * into those slots or clear them by index. A fuse request checks selection, currency and items
 * locally, then empties the slots, awaits the service and turns the returned status into popups, a
 * notification and group events. Whatever status comes back, the slots are then refilled for the
 * recipe selected at that moment. The analytics class joins two of those events into one report,
 * so it depends on their order.
 */
#include "client/recipe_fuse/fuse_controller.h"

#include <algorithm>

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/items/item_received_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/items/player_items_index.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::RecipeFuse {

using Rules::ExchangeStatus;
using Rules::FuseValidation;
using Rules::TargetItem;

void FuseController::OnRecipeSelectionChange(const Model::FuseRecipeSelectionChange& change) {
    SelectSuitableFuseItemsForRecipe(change.RecipeId);
}

void FuseController::OnSlotSelectRequest(const Model::FuseSlotSelectRequest& request) {
    SelectFuseSlot(request.Item);
}

void FuseController::OnClearSlotRequest(const Model::FuseClearSlotRequest& request) {
    store->Dispatch(Model::FuseSelectedItemClearedEvent{.Index = request.Index});
}

void FuseController::OnFuseRequest(const Model::FuseRequest&) {
    FuseItem();
}

// The first candidates fill the slots in order; one that cannot be fused leaves its slot empty.
void FuseController::SelectSuitableFuseItemsForRecipe(Core::RecipeId recipeId,
                                                      std::span<const State::SlotReference> consumed) {
    store->Dispatch(Model::FuseSelectedRecipeChangedEvent{.RecipeId = recipeId});
    const Rules::RecipeFuseParametersEntry& entry = recipeFuseParametersRegistry->Get(recipeId);
    std::vector<TargetItem> candidates = Rules::FuseUtils::GetFuseTargetItems(*playerItems, entry);
    // References that were just used up go before any slot is filled, so later candidates move up.
    // With candidates A, B, C, D, of which A and B are consumed, two slots get C and D. The
    // default empty span removes nothing.
    std::erase_if(candidates, [&](const TargetItem& candidate) {
        return std::ranges::find(consumed, candidate.Reference) != consumed.end();
    });
    // A negative ItemsCount becomes 0, because the cast to size_t would otherwise ask for a huge
    // vector. Slots without a fitting candidate keep a default entry, so the length still tells
    // the slot views how many of them to show.
    std::vector<TargetItem> slots(static_cast<std::size_t>(std::max(entry.ItemsCount, 0)));
    // Slot and candidate share one index. With three slots and four candidates of which the second
    // is invalid, slots 0 and 2 are filled and slot 1 stays empty, although the fourth candidate
    // is left over.
    for (std::size_t index = 0; index < slots.size() && index < candidates.size(); ++index) {
        if (Rules::FuseStateUtils::ValidateTarget(candidates[index]) == FuseValidation::Valid) {
            slots[index] = candidates[index];
        }
    }
    store->Dispatch(Model::FuseSelectedItemsChangedEvent{.Items = std::move(slots)});
}

// Works as a toggle: an item that already sits in a slot is taken out, any other goes into the
// first empty slot. Locked and equipped items are turned away with a popup before either happens.
// When no slot is empty, nothing changes and no message appears.
void FuseController::SelectFuseSlot(const TargetItem& selected) {
    if (State::IsLocked(selected.Item)) {
        ShowMessage(lockedItemCannotBeSelectedMessageId);
        return;
    }
    if (selected.IsEquipped()) {
        ShowMessage(equippedItemCannotBeSelectedMessageId);
        return;
    }
    const Model::FuseState& state = *store->Get<Model::FuseState>();
    for (std::size_t index = 0; index < state.SelectedItems.size(); ++index) {
        if (state.SelectedItems[index].IsSameReference(selected)) {
            store->Dispatch(Model::FuseSelectedItemClearedEvent{.Index = static_cast<int>(index)});
            // Returning right after the dispatch ends the walk over SelectedItems, the very list
            // that the event is about.
            return;
        }
    }
    const int empty = FuseStateUtils::FindFirstEmptySlotIndex(state);
    if (empty >= 0) {
        store->Dispatch(Model::FuseSelectedItemAddedEvent{.Index = empty, .ItemSlot = selected});
    }
}

void FuseController::FuseItem() {
    if (!fuseState) {
        return;
    }
    const Model::FuseState& state = *fuseState;
    const Core::RecipeId recipeId = state.SelectedRecipe;
    const Rules::RecipeFuseParametersEntry& entry = recipeFuseParametersRegistry->Get(recipeId);
    // A free recipe skips the selection and the currency check, but still passes the item check
    // below. An invalid selection ends the request without a message, while missing currency and
    // missing items each tell the player.
    if (!playerItems->IsFree(recipeId)) {
        if (!FuseStateUtils::IsSelectedItemsValid(state, *playerItems, entry)) {
            return;
        }
        if (!Rules::IsEnoughCurrency(*playerItems, entry.CostItem)) {
            ShowNotEnoughCurrency(entry.CostItem);
            return;
        }
    }
    if (!Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, recipeId, *recipeFuseParametersRegistry)) {
        ShowMessage(notEnoughItemsId);
        return;
    }
    // The references are collected here because FuseItemsAsync empties the slots before it calls
    // the service. They and the cost are passed by value, so they live in the coroutine and stay
    // valid across the await.
    FuseItemsAsync(recipeId, FuseStateUtils::References(state), entry.CostItem);
}

Task<> FuseController::FuseItemsAsync(Core::RecipeId recipeId, std::vector<State::SlotReference> references,
                                      Configuration::CurrencyItem priceItem) {
    // A request that arrives while a loading scope is active is dropped. The test has to come
    // before this call opens its own scope.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // The scope lives until the coroutine ends, so it covers the await, the handling of the result
    // and the refill of the slots.
    UI::LoadingNotificationScope loading(store);
    store->Dispatch(Model::FuseSelectedItemsChangedEvent{});
    const Rules::FuseResult result = co_await fuseService->FuseItemsAsync(recipeId, references);
    switch (result.Status) {
    case ExchangeStatus::NoRecipe:
    case ExchangeStatus::NoItem:
        ShowMessage(lockedItemCannotBeSelectedMessageId);
        break;
    case ExchangeStatus::NoResources:
        ShowMessage(notEnoughItemsId);
        break;
    case ExchangeStatus::Success: {
        if (!result.HasFitInInventory) {
            ShowMessage(notEnoughSpaceMovedToStorageId);
        }
        store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.Items});
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
        const Handle<StaticGroup> group = StaticGroup::Instance();
        group->Send(Model::ItemsCollectedEvent{.Items = result.Items});
        // This event has to go out before FuseCompleted, because the analytics handler keeps the
        // item from here and reads its rank on completion. The test guards front(), which is
        // undefined on an empty list.
        if (!result.Items.empty()) {
            group->Send(Model::FuseItemCreate::WithValue(result.Items.front()));
        }
        group->Send(Model::FuseCompleted{.NpcShopId = store->Get<Model::SelectedNpcShopState>()->SelectedShopId,
                                         .RecipeId = recipeId});
        break;
    }
    default:
        ShowNotEnoughCurrency(priceItem);
        break;
    }
    // Online the answer comes once the first of the changed states is back, and the container that held the sources
    // may still show them.
    const bool used = result.Status == ExchangeStatus::Success;
    // The recipe is read from the store again, since another one may have been selected during the
    // await. After a failed fuse nothing is excluded, so the same sources can fill the slots
    // again.
    SelectSuitableFuseItemsForRecipe(store->Get<Model::FuseState>()->SelectedRecipe,
                                     used ? std::span<const State::SlotReference>(references)
                                          : std::span<const State::SlotReference>());
}

void FuseController::ShowMessage(Core::UILocalizationId messageId) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(messageId)}});
}

void FuseController::ShowNotEnoughCurrency(Configuration::CurrencyItem item) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *StaticGroup::Instance(), item, "NpcFuse");
}

void FuseAnalyticsController::OnFuseItemCreate(const Model::FuseItemCreate& event) {
    // Kept until the completion event, which carries only the shop and the recipe.
    item = event.Item;
}

void FuseAnalyticsController::OnFuseCompleted(const Model::FuseCompleted& event) {
    const Model::FuseCompleted completed = event;
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Jewelry, Analytics::AnalyticsEvents::Jewelry::Fuse,
              [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom("npc_shop_id", static_cast<int>(completed.NpcShopId.Value))
                      .SetCustom("entity_rank", static_cast<int>(item.Rank))
                      .SetCustom("recipe_id", static_cast<int>(completed.RecipeId.Value));
              });
}

} // namespace Orvane::Client::RecipeFuse
