/*
 * Carries a rarity extraction from the choice of an item to the window with its result. Choosing
 * an item puts it in RarityExtractionState and caches the calculated outcome and price in
 * lastRarityExtractionConfig, which the screen shows and the price check uses. Extracting compares
 * the choice with the player's current items, makes the exchange, announces the result and clears
 * the choice. The state in the store and the two cached fields belong together, so ResetState
 * empties all three.
 */
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"

#include "client/common/utilities.h"
#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "rules/items/player_containers.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::RarityExtraction {

using Rules::ExchangeStatus;
using Rules::RarityExtractionResult;
using Rules::ScreenType;

ClientRarityExtractionService::ClientRarityExtractionService(Messages messages) : messages(messages) {}

Model::RarityExtractionState& ClientRarityExtractionService::State() const {
    return *store->Get<Model::RarityExtractionState>();
}

void ClientRarityExtractionService::SelectRarityExtractionTarget(const Rules::TargetItem& selectedTargetItem) {
    if (State::IsLocked(selectedTargetItem.Item)) {
        ShowMessage(messages.LockedItemCannotBeSelected);
        return;
    }
    if (selectedTargetItem.IsEquipped()) {
        ShowMessage(messages.EquippedItemCannotBeSelected);
        return;
    }
    // Compares the slot reference and not the item, so an equal item in another slot counts as a
    // new choice. The locked and equipped checks come first, so a chosen item that has since been
    // locked gives a message here and stays chosen.
    if (State().TargetItemSlot.IsSameReference(selectedTargetItem)) {
        ResetState();
        return;
    }
    if (selectedTargetItem.IsStack()) {
        ShowMessage(messages.SelectItemToExtract);
        return;
    }
    store->Dispatch(Model::RarityExtractionTargetItemChangedEvent{.ItemSlot = selectedTargetItem});
    lastRarityExtractionConfig = service->CalculateRarityExtraction(selectedTargetItem.Item);
}

void ClientRarityExtractionService::ResetState() {
    store->Dispatch(Model::RarityExtractionResetEvent{});
    lastRarityExtractionConfig = {};
    lastRarityExtractionResult = {};
}

Task<> ClientRarityExtractionService::ExtractFromItemAsync() {
    // Copied out of the store, because the ResetState at the end clears the choice while the
    // source item is still needed for the events after the exchange.
    const Rules::TargetItem target = State().TargetItemSlot;
    const State::Item source = target.Item;
    // A default id is how the state says that nothing is chosen.
    if (source.Id == Core::ItemId()) {
        ShowMessage(messages.ExtractionItemNotSelected);
        co_return;
    }
    // The slot may have changed since the choice, so the remembered item is compared with what the
    // slot holds now. On a mismatch the choice is dropped without a message.
    if (!target.IsStillIn(Rules::TryGetItem(*playerItems, target.Reference))) {
        ResetState();
        co_return;
    }
    if (!Common::PriceUtils::IsFreeOrEnoughCurrency(*playerItems, ScreenType::NpcItemRarityExtraction,
                                                    lastRarityExtractionConfig.CurrencyItem)) {
        ShowNotEnoughCurrency(lastRarityExtractionConfig.CurrencyItem);
        co_return;
    }
    // One extraction at a time: a press while a loading notification is active does nothing.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    {
        // The inner block ends the loading scope as soon as the exchange returns, before a failure
        // message or the result window appears.
        UI::LoadingNotificationScope loading(store);
        lastRarityExtractionResult = co_await ExtractRarityAsync(target.Reference);
    }
    // Status tells whether the exchange took place, and IsSuccess how the roll went. A lost roll
    // has Status Success and goes on below with its own item. After a failed exchange the choice
    // stays, so the player can press again.
    if (lastRarityExtractionResult.Status != ExchangeStatus::Success) {
        ShowMessage(messages.ExtractionFailed);
        co_return;
    }
    const RarityExtractionResult result = lastRarityExtractionResult;
    const Core::ItemCategoryId category = itemRegistry->Get(source.Id).Category;
    const Handle<StaticGroup> group = StaticGroup::Instance();
    group->Send(Model::ItemsCollectedEvent{.Items = {result.Item}});
    group->Send(Model::RarityExtractionItemExtractedEvent::WithValue(result, category));
    // The items go into the store before the notification is made active, because the window fills
    // itself from them.
    store->Dispatch(Model::RarityExtractionNotificationItemChangedEvent{
        .Successful = result.IsSuccess, .SourceItem = source, .ResultItem = result.Item});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::RarityExtractionResult});
    ResetState();
}

Task<RarityExtractionResult> ClientRarityExtractionService::ExtractRarityAsync(State::SlotReference reference) {
    // The free path recalculates the arguments from the item now in the slot and does not use the
    // cached config. If the slot is empty, control falls through to the transaction.
    if (playerItems->IsFree(ScreenType::NpcItemRarityExtraction)) {
        if (const State::Slot item = Rules::TryGetItem(*playerItems, reference)) {
            const Rules::RarityExtractionArguments arguments = service->CalculateRarityExtraction(*item);
            co_return Rules::RarityExtractionOperations::ReplaceItems(reference, random, *playerItems, *store,
                                                                      *itemRegistry, arguments);
        }
    }
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<RarityExtractionResult>(
        {this, [this, reference] { return serviceApi->ExtractRarityAsync(reference); }},
        [](const RarityExtractionResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

void ClientRarityExtractionService::ShowNotEnoughCurrency(Configuration::CurrencyItem item) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *StaticGroup::Instance(), item, "NpcItemRarityExtraction");
}

void ClientRarityExtractionService::ShowMessage(Core::UILocalizationId messageId) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(messageId)}});
}

} // namespace Orvane::Client::RarityExtraction
