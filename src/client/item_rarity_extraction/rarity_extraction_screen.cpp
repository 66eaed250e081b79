/*
 * Connects the extraction screen to ClientRarityExtractionService and shows the state that comes
 * back. Clicks travel upwards through callbacks, from slot to details to root, and the root calls
 * the service. State travels downwards: the root's OnStateChanges hands snapshots to the details,
 * which split them among the source slot, the two result slots and the price button. The callbacks
 * are set once in OnCreate, while the data is renewed with each state change. The chosen item
 * comes from the store, but the outcomes and price are read from the service's cached config.
 */
#include "client/item_rarity_extraction/rarity_extraction_screen.h"

#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_extraction/rarity_extraction_utils.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/player_items_index.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RarityExtraction {

using Rules::ScreenType;
using Rules::TargetItem;

void RarityExtractionSourceSlotUIComponent::OnCreate() {
    // The lambda looks up the callback in currentState at the moment of the click, so the owner
    // may set it after this subscription is made.
    button->OnClick.Subscribe(this, [this] { currentState.OnSlotClick(*this); });
    clearButton->OnClick.Subscribe(this, [this] { currentState.OnClearClick(); });
}

void RarityExtractionSourceSlotUIComponent::OnStateChanges() {
    ShowItem(currentState.TargetItem, *currentState.Previews, true);
}

void RarityExtractionSourceSlotUIComponent::OnRender() {
    // The details pass a plain item even when nothing is chosen, so the optional is filled then
    // too and HasItem has to look at the item itself. The result slots receive an empty optional
    // instead and can use has_value.
    ShowFilled(HasItem(currentState.TargetItem));
}

void RarityExtractionResultSlotUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnSlotClick(*this); });
}

void RarityExtractionResultSlotUIComponent::OnStateChanges() {
    ShowItem(currentState.TargetItem, *currentState.Previews, true);
}

void RarityExtractionResultSlotUIComponent::OnRender() {
    const bool hasItem = currentState.TargetItem.has_value();
    ShowFilled(hasItem);
    if (hasItem) {
        // Chance is a fraction, and P0 shows it as a whole percentage: 0.25 reads as 25 percent.
        chanceText->SetText(FormatText("{0:P0}", currentState.Chance));
    }
}

void RarityExtractionDetailsUIComponent::OnCreate() {
    sourceSlot->InitState().OnSlotClick = {
        this, [this](const RarityExtractionSourceSlotUIComponent& slot) { currentState.OnSourceSlotClick(slot); }};
    sourceSlot->InitState().OnClearClick = {this, [this] { currentState.OnSourceClearClick(); }};
    // Both outcomes share one handler, since the slot passes itself along and the root takes the
    // item and the position from it.
    const auto result = [this](const RarityExtractionResultSlotUIComponent& slot) {
        currentState.OnResultSlotClick(slot);
    };
    successSlot->InitState().OnSlotClick = {this, result};
    failSlot->InitState().OnSlotClick = {this, result};
    currencyButton->InitState().OnClick = {this, [this] { currentState.OnExtractClick(); }};
}

void RarityExtractionDetailsUIComponent::OnStateChanges() {
    const Rules::RarityExtractionArguments args = currentState.RarityExtractionService->GetRarityExtractionInfo();
    const State::Item item = currentState.RarityExtractionState->TargetItemSlot.Item;
    const bool hasItem = item.Id != Core::ItemId();
    {
        const auto edit = UpdateInternalState();
        edit->CanExtract = hasItem;
        // The internal item starts out empty, so the first pass counts as a change. Clearing the
        // choice is stored as well: going from item A to nothing and back to A plays the clip
        // again, while a state change that leaves A chosen does not. Items are compared by value,
        // so moving to an equal item in another slot does not replay it.
        if (!internalState.TargetItem || *internalState.TargetItem != item) {
            edit->TargetItem = item;
            if (hasItem && animation) {
                animation->PlayClip(animation->DefaultClip());
            }
        }
    }
    UpdateComponent(sourceSlot, {.TargetItem = item, .Previews = currentState.Previews});
    {
        // The blocks end each edit before the next component is updated.
        const auto edit = UpdateComponent(successSlot);
        // Without a chosen item the config holds no outcome to show, so the slot gets an empty
        // optional and not a default item.
        edit->TargetItem = hasItem ? std::optional<State::Item>(args.SuccessItem) : std::nullopt;
        edit->Chance = args.SuccessChance;
        edit->Previews = currentState.Previews;
    }
    {
        const auto edit = UpdateComponent(failSlot);
        edit->TargetItem = hasItem ? std::optional<State::Item>(args.FailItem) : std::nullopt;
        edit->Chance = args.FailChance();
        edit->Previews = currentState.Previews;
    }
    // A default currency id means that there is no price, and the button then gets an empty
    // optional.
    std::optional<Configuration::CurrencyItem> price;
    if (args.CurrencyItem.Id != Core::ItemId()) {
        price = args.CurrencyItem;
    }
    const auto edit = UpdateComponent(currencyButton);
    edit->CurrencyItem = price;
    edit->IsFree = currentState.IsFree;
    // The price is tested first, so an empty optional is not dereferenced; without a price the
    // result is false. Being free is passed separately in IsFree.
    edit->IsEnoughItems = price && Rules::IsEnoughCurrency(*currentState.CurrencyState, *price);
    edit->IsDisable = !hasItem;
    edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
}

void RarityExtractionDetailsUIComponent::OnRender() {
    upgradeButton->SetInteractable(internalState.CanExtract);
    selectTargetItemMessageRoot->SetActive(!internalState.CanExtract);
    levelUpItemMessageRoot->SetActive(internalState.CanExtract);
    // With nothing chosen this is the rarity of a default item, and the lookup with a default
    // still yields a tint.
    const auto rarity = static_cast<Core::RarityType>(currentState.RarityExtractionState->TargetItemSlot.Item.Rarity);
    const Color tint =
        currentState.Previews->Preview().RarityProvider->GetVisualByTypeOrDefault(rarity).DesaturatedColor;
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(tint);
    }
}

void RarityExtractionRootUIComponent::OnCreate() {
    {
        ItemLeveling::TypedPickerCurrentState& picker = sourceItems->InitState().Picker;
        picker.OnClick = {
            this, [this](const TargetItem& item) { rarityExtractionService->SelectRarityExtractionTarget(item); }};
        picker.BonusTypeDelegate = {this, [](const State::Item&) { return Rules::FuseBonusType::None; }};
        // These are the same conditions under which SelectRarityExtractionTarget refuses an item,
        // so the two have to change together. Stacks are not blocked here; the service turns them
        // away on the click with a message.
        picker.BlockDelegate = {this,
                                [](const TargetItem& item) { return item.IsEquipped() || State::IsLocked(item.Item); }};
    }
    currencyContainer->InitState().OnClick = {this, &RarityExtractionRootUIComponent::OnCurrencyClick};
    tabsContainer->InitState().OnTabClick = {this, &RarityExtractionRootUIComponent::OnTabClick};
    RarityExtractionDetailsCurrentState& details = extractionDetails->InitState();
    // The slot hands over its own rectangle along with its item, so the item info belongs to the
    // slot that was clicked.
    details.OnSourceSlotClick = {this, [this](const RarityExtractionSourceSlotUIComponent& slot) {
                                     ShowItemInfo(slot.RootRect(), slot.TargetItem());
                                 }};
    details.OnResultSlotClick = {this, [this](const RarityExtractionResultSlotUIComponent& slot) {
                                     ShowItemInfo(slot.RootRect(), slot.TargetItem());
                                 }};
    details.OnClearClick = {this, &RarityExtractionRootUIComponent::RequestReset};
    details.OnSourceClearClick = {this, &RarityExtractionRootUIComponent::RequestReset};
    // The checks for a choice, the price and an extraction already under way are made in the
    // service, so the click is passed on without conditions.
    details.OnExtractClick = {this, [this] { rarityExtractionService->ExtractFromItemAsync(); }};
}

void RarityExtractionRootUIComponent::OnStateChanges() {
    // Read before TakeShop, so that the code below can tell the pass on which the screen opens
    // from later ones.
    const bool wasActive = internalState.IsActive;
    if (!TakeShop(ScreenType::NpcItemRarityExtraction)) {
        return;
    }
    if (!wasActive) {
        currentClassEntry = classConfigRegistry->TryGet(currentState.PlayerClassState->CurrentClassId);
    }
    UpdateAvailableItems();
    // After a reset the cached config is a default one, so the id passed here is a default id
    // until an item is chosen.
    UpdateCostItems(rarityExtractionService->GetRarityExtractionInfo().CurrencyItem.Id);
    ShowLists(currentState.RarityExtractionState->TargetItemSlot, currentState.RarityExtractionState.Revision);
    const auto edit = UpdateComponent(extractionDetails);
    // The same question decides in ExtractRarityAsync whether the exchange is made locally, so the
    // button and the exchange follow one rule.
    edit->IsFree = playerItems->IsFree(ScreenType::NpcItemRarityExtraction);
    edit->SelectedType = internalState.SelectedItemType;
    edit->RarityExtractionState = currentState.RarityExtractionState;
    edit->CurrencyState = currentState.CurrencyState;
    edit->RarityExtractionService = rarityExtractionService;
    edit->Previews = previews;
}

void RarityExtractionRootUIComponent::RequestReset() {
    rarityExtractionService->ResetState();
}

} // namespace Orvane::Client::RarityExtraction
