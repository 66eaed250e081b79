/*
 * Turns the selected altar and its stored wish into the screen's child views, and turns their
 * clicks back into dispatched events or a service transaction. State changes copy the selection,
 * fraction and item into the internal state, which rendering and the click handlers then read.
 * Stepping through items or fractions only dispatches a new target, and the result comes back
 * through that same path. Token steps are paid from the player's items on the spot, while a
 * premium step that costs something passes through a confirmation dialog and the transaction
 * orchestrator.
 */
#include "client/altar/altar_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/utilities.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/lootbox/lootbox_screen_utils.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_events.h"
#include "model/shop/available_offers_interface.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/items/player_items_index.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Altar {

using Rules::ScreenType;

// With three elements, +1 from index 2 gives 3 and so 0, while -1 from index 0 gives -1 and so 2.
// A wrap lands on the end itself and carries no remainder: 5 steps on from index 1 also give 0. An
// element that was not found, at index -1, steps forward to the first and back to the last. The
// result is no valid index for an empty list, so callers rule that case out first.
int AltarDesiresRootUIComponent::GetNextElementIndex(int delta, int currentIndex, int count) {
    const int next = currentIndex + delta;
    if (delta >= 1) {
        return next < count ? next : 0;
    }
    return next < 0 ? count - 1 : next;
}

void AltarDesiresRootUIComponent::OnDefined() {
    // The order is worked out once, and the same list is handed to the tabs on each update.
    altarIds = UI::SharedList<Core::AltarId>(
        Battle::AltarDesiresVisualRegistryExtensions::GetSortedAltarIds(*altarDesiresVisualRegistry));
}

void AltarDesiresRootUIComponent::OnCreate() {
    lootBoxButton->OnClick.Subscribe(this, &AltarDesiresRootUIComponent::ShowLootBoxScreen);
    if (requiredItemContainerUIComponent) {
        requiredItemContainerUIComponent->InitState().OnClick = {this, &AltarDesiresRootUIComponent::OnItemClick};
    }
}

// Looks up the item list of the selected fraction within the selected altar. Null means that the
// altar is not configured or has no list for that fraction; otherwise the pointer leads into the
// registry's own entry, which the caller does not own.
const Rules::FractionToItems* AltarDesiresRootUIComponent::SelectedGroup() const {
    const Rules::AltarDesiresConfigEntry* altar = altarDesiresRegistry->TryGet(internalState.SelectedAltarId);
    if (!altar) {
        return nullptr;
    }
    const auto group =
        std::ranges::find(altar->FractionToItems, internalState.SelectedFraction, &Rules::FractionToItems::FractionId);
    return group == altar->FractionToItems.end() ? nullptr : &*group;
}

// An altar that the player never wished at is given its first item before the screen reads it.
void AltarDesiresRootUIComponent::OnStateChanges() {
    const Core::AltarId selected = currentState.AltarDesiresUIState->SelectedAltarId;
    UpdateInternalState()->SelectedAltarId = selected;
    const Rules::AltarDesiresConfigEntry* altar = altarDesiresRegistry->TryGet(selected);
    // The two emptiness tests must precede the front() calls below, which need an element. They
    // also let an altar without any items fall through with an empty target, instead of asking for
    // another frame each time.
    if (altar && !currentState.AltarsState->Altars.Find(selected) && !altar->FractionToItems.empty() &&
        !altar->FractionToItems.front().Items.empty()) {
        store->Dispatch(State::AltarTargetItemChangedEvent{.Id = selected,
                                                           .TargetItem = altar->FractionToItems.front().Items.front()});
        // What the root dispatches does not reach it again, so it reads the new entry in the next frame.
        ScheduleUpdate(0);
        // Until that next pass the child views and the active flag stay as they were.
        return;
    }
    // An altar that is not configured keeps the screen hidden even while its screen type is
    // active. Inside the block below, altar is therefore not null.
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::AltarDesires && altar;
    if (active) {
        const State::AltarState* wish = currentState.AltarsState->Altars.Find(selected);
        const Core::ItemId target = wish ? wish->TargetItem : Core::ItemId();
        const Configuration::ItemEntry* item = itemRegistry->TryGet(target);
        {
            // The braces end the edit before the views below read SelectedFraction, so they
            // receive the fraction of the current target. An item unknown to the registry resets
            // the fraction to its default.
            const auto edit = UpdateInternalState();
            edit->SelectedFraction = item ? item->Fraction : Core::FractionId();
            edit->SelectedItem = target;
        }
        if (requiredItemContainerUIComponent) {
            const auto bar = UI::UpdateComponent(requiredItemContainerUIComponent);
            bar->EquatablePlayerItems = Rules::EquatablePlayerItems(playerItems.Lock());
            // These are the two items that this altar's steps cost. They may differ between
            // altars, so they are set again on each pass.
            bar->Ids.SetData({altar->IncreaseCost.Item.Id, altar->PaidIncreaseCost.Item.Id},
                             currentState.AltarDesiresUIState.Revision);
            bar->ItemVisualRegistry = itemVisualRegistry;
        }
        const ItemWidgets::ItemPreviewCurrentState previews = itemPreviewRegistries->Preview();
        // The view does not change the wish itself: its item and fraction steps come back through
        // the callbacks passed here.
        UI::UpdateComponent(itemView, {.AltarId = selected,
                                       .FractionId = internalState.SelectedFraction,
                                       .ItemId = target,
                                       .RarityType = altar->RarityType,
                                       .OnItemClick = {this, &AltarDesiresRootUIComponent::OnItemClick},
                                       .OnItemStep = {this, &AltarDesiresRootUIComponent::OnNextItemClick},
                                       .OnFractionStep = {this, &AltarDesiresRootUIComponent::OnNextFractionClick},
                                       .LocalizationProvider = localizationProvider,
                                       .AltarDesiresVisualRegistry = altarDesiresVisualRegistry,
                                       .FractionVisualRegistry = fractionVisualRegistry,
                                       .RarityProvider = rarityProvider,
                                       .Previews = previews});
        // An altar without an entry shows no bought chance and an unused premium step. The base
        // chance depends on the target's fraction, so another fraction can move the total while
        // the bought part stays the same. The inventory and storage revisions are added up so that
        // a single number moves when either one grows.
        UI::UpdateComponent(
            progressView,
            {.AltarId = selected,
             .BaseChance = AltarChance::Base(*altar, internalState.SelectedFraction),
             .AdditionalChance = wish ? wish->AdditionalChance : 0,
             .IsPaidChanceUsed = wish && wish->IsPaidChanceUsed,
             .OnTokenChanceUpgradeClick = {this, &AltarDesiresRootUIComponent::OnTokenChanceUpgradeClick},
             .OnPaidChanceUpgradeClick = {this, &AltarDesiresRootUIComponent::OnPaidChanceUpgradeClick},
             .LocalizationProvider = localizationProvider,
             .AltarDesiresRegistry = altarDesiresRegistry,
             .PlayerItems = playerItems,
             .PlayerState = currentState.PlayerState,
             .ItemVisualRegistry = itemVisualRegistry,
             .ItemsRevision = currentState.PlayerInventoryState.Revision + currentState.PlayerStorageState.Revision});
        UI::UpdateComponent(tabsContainer, {.AltarIds = altarIds,
                                            .SelectedId = selected,
                                            .OnTabClick = {this, &AltarDesiresRootUIComponent::OnTabClick},
                                            .AltarDesiresVisualRegistry = altarDesiresVisualRegistry});
    }
    // The back-trace is told only when the flag flips, not on the many state changes that arrive
    // while the screen stays open or closed.
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), active,
                                                                  *store);
    }
}

void AltarDesiresRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // IsActive is set only for an altar found in the registry, which is why Get can be used below
    // without a test for null.
    if (!internalState.IsActive) {
        return;
    }
    if (const Battle::FractionVisualEntry* fraction = fractionVisualRegistry->TryGet(internalState.SelectedFraction)) {
        background->SetReference(fraction->AltarBackgroundIllustration);
    }
    const Rules::AltarDesiresConfigEntry& altar = altarDesiresRegistry->Get(internalState.SelectedAltarId);
    headerRarityText->SetText(
        localizationProvider->GetLocalizedString(rarityProvider->GetVisualByTypeOrDefault(altar.RarityType).NameId));
    if (const Battle::AltarDesiresVisualEntry* visual =
            altarDesiresVisualRegistry->TryGet(internalState.SelectedAltarId)) {
        headerRarityText->SetColor(visual->HeaderColor);
    }
}

void AltarDesiresRootUIComponent::Back() {
    // Leaving is only a change of state: the view is hidden once the new screen type has come back
    // through OnStateChanges and OnRender.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void AltarDesiresRootUIComponent::OnTabClick(Core::AltarId altarId) {
    store->Dispatch(Model::SelectedAltarChangedEvent{.Id = altarId});
}

// The chance that the altar holds stays with it when the wish changes.
void AltarDesiresRootUIComponent::OnNextItemClick(int delta) {
    const Rules::FractionToItems* group = SelectedGroup();
    if (!group || group->Items.empty()) {
        return;
    }
    const int index = FindIndex(group->Items, [&](Core::ItemId item) { return item == internalState.SelectedItem; });
    const int next = GetNextElementIndex(delta, index, CountOf(group->Items));
    // SelectedItem is not touched here. OnStateChanges takes it from the altar's state, so the
    // store remains the one source of the wish.
    store->Dispatch(
        State::AltarTargetItemChangedEvent{.Id = internalState.SelectedAltarId, .TargetItem = At(group->Items, next)});
}

// The event carries an item and no fraction, and the fraction shown is derived from that item. A
// fraction is therefore chosen by targeting the first item of its list.
void AltarDesiresRootUIComponent::OnNextFractionClick(int delta) {
    const Rules::AltarDesiresConfigEntry* altar = altarDesiresRegistry->TryGet(internalState.SelectedAltarId);
    if (!altar || altar->FractionToItems.empty()) {
        return;
    }
    const int index = FindIndex(altar->FractionToItems, [&](const Rules::FractionToItems& group) {
        return group.FractionId == internalState.SelectedFraction;
    });
    const Rules::FractionToItems& next =
        At(altar->FractionToItems, GetNextElementIndex(delta, index, CountOf(altar->FractionToItems)));
    // A group without items offers nothing to target, so the click has no effect and does not move
    // on to the group after it.
    if (!next.Items.empty()) {
        store->Dispatch(
            State::AltarTargetItemChangedEvent{.Id = internalState.SelectedAltarId, .TargetItem = next.Items.front()});
    }
}

// Buys tokenCount steps in one go; the progress view asks for 1 or 10. If a step costs 5 tokens
// and adds 0.01, ten steps cost 50 tokens and add 0.1. The whole price is checked at once, so ten
// steps are never bought in part.
void AltarDesiresRootUIComponent::OnTokenChanceUpgradeClick(int tokenCount) {
    const Rules::AltarDesiresConfigEntry& altar = altarDesiresRegistry->Get(internalState.SelectedAltarId);
    if (!playerItems->IsFree(ScreenType::AltarDesires)) {
        // This is a copy, so multiplying the count leaves the registry's price as it is.
        Configuration::ItemPrice price = altar.IncreaseCost.Item;
        price.Count *= static_cast<std::uint32_t>(tokenCount);
        if (!Rules::IsEnoughItems(*playerItems, price)) {
            ShowMessage(localizationProvider->GetLocalizedString(notEnoughResourcesId));
            return;
        }
        // Spending comes only after the full price is known to be held, and before the chance is
        // raised. On a free screen the whole block is skipped.
        Common::PriceUtils::SpendItem(*playerItems, price);
    }
    IncreaseAltarChance(altar.IncreaseCost.Delta * static_cast<float>(tokenCount), false);
}

// Two messages with separate jobs: the dispatched event is the change to the altar's state, while
// the sent one tells listeners such as the altar analytics that a step was made.
void AltarDesiresRootUIComponent::IncreaseAltarChance(float delta, bool isPaid) {
    const Core::AltarId altar = internalState.SelectedAltarId;
    store->Dispatch(State::AltarChanceIncreasedEvent{.Id = altar, .Delta = delta, .IsPaid = isPaid});
    Send(Model::AltarChanceIncreased::WithValues(altar, delta, isPaid));
}

// The cases are tried in order. A free screen applies the step at once, without dialog or
// transaction; a balance below the price opens the popup for missing currency; otherwise the
// player is asked, and the purchase starts only from the dialog's apply callback.
void AltarDesiresRootUIComponent::OnPaidChanceUpgradeClick() {
    const Rules::AltarDesiresConfigEntry& altar = altarDesiresRegistry->Get(internalState.SelectedAltarId);
    const Configuration::CurrencyItem& price = altar.PaidIncreaseCost.Item;
    if (playerItems->IsFree(ScreenType::AltarDesires)) {
        IncreaseAltarChance(altar.PaidIncreaseCost.Delta, true);
        return;
    }
    if (playerItems->GetCurrencyCount(price.Id) < price.Count) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), price, std::string(Source));
        return;
    }
    // The delta is copied into the callback, because the callback runs after this method has
    // returned.
    Model::YesNoNotificationParameters dialog = paidIncreaseYesNoDialogue.GetParameters(
        *localizationProvider, {.OnApplyClick = {this, [this, delta = altar.PaidIncreaseCost.Delta] {
                                                     IncreaseChancePremiumAsync(internalState.SelectedAltarId, delta);
                                                 }}});
    // The localized text receives the price count as its first value and the chance delta as its
    // second, so translations depend on this order.
    dialog.DescriptionValue =
        FormatText(localizationProvider->GetLocalizedString(paidIncreaseYesNoDialogue.DescriptionId), price.Count,
                   altar.PaidIncreaseCost.Delta);
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = std::move(dialog)});
}

// A second confirmation while a step is on its way does nothing; a refusal shows nothing and changes nothing.
Task<> AltarDesiresRootUIComponent::IncreaseChancePremiumAsync(Core::AltarId altarId, float delta) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // The scope lives in the coroutine's frame, so it lasts across the co_await and ends on every
    // way out. The check above has to stay before it, since this line is what starts the loading
    // notification.
    UI::LoadingNotificationScope loading(store);
    // The altar id is held by value, so turning to another tab during the wait alters neither the
    // request nor the message sent afterwards.
    const Rules::ExchangeStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<Rules::ExchangeStatus>(
            {this, [this, altarId] { return altarDesiresServiceApi->IncreaseChancePremiumAsync(altarId); }},
            [](const Rules::ExchangeStatus& result) { return result == Rules::ExchangeStatus::Success; },
            Services::StateTypes<State::AltarsState, State::CurrencyState>());
    if (status == Rules::ExchangeStatus::Success) {
        // Unlike IncreaseAltarChance, this dispatches no AltarChanceIncreasedEvent. The
        // transaction is given AltarsState and CurrencyState as the states it concerns, and only
        // the listeners remain to be told.
        Send(Model::AltarChanceIncreased::WithValues(altarId, delta, true));
    }
}

// The pack of highest priority that is on offer, and in it the first lootbox of the wish's fraction.
void AltarDesiresRootUIComponent::ShowLootBoxScreen() {
    const Rules::LootBoxPackEntry* best = nullptr;
    Core::LootBoxPackId bestId;
    for (const auto& [offer, config] : *shopOfferLootBoxConfigRegistry) {
        if (!availableShopOffersService->IsOfferAvailable(offer)) {
            continue;
        }
        const Rules::LootBoxPackEntry* pack = lootBoxPackRegistry->TryGet(config.LootBoxPackId);
        // The comparison lets a later pack win a tie: of the priorities 3, 5 and 5 the third pack
        // is taken. The pack and its id are set together, so they always belong to each other.
        if (pack && (!best || pack->Priority >= best->Priority)) {
            best = pack;
            bestId = config.LootBoxPackId;
        }
    }
    if (!best) {
        return;
    }
    // The loop follows the visual registry and not the pack, so the registry's order decides
    // between several lootboxes of one fraction. If the best pack holds none of that fraction,
    // nothing opens and packs of lower priority are not tried.
    for (const auto& [lootBox, visual] : *lootBoxVisualRegistry) {
        if (visual.Fraction == internalState.SelectedFraction &&
            std::ranges::find(best->LootBoxes, lootBox) != best->LootBoxes.end()) {
            LootboxScreenUtils::OpenLootBoxScreen(*store, *this, bestId, lootBox, std::string(Source));
            return;
        }
    }
}

void AltarDesiresRootUIComponent::ShowMessage(const std::string& message) {
    store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = message}});
}

void AltarDesiresRootUIComponent::OnItemClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, &target);
}

} // namespace Orvane::Client::Altar
