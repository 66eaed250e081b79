/*
 * Shows the chosen recipe through four nested views: the details, the recipe, the row of slots and
 * the single slot. State travels down, as each parent copies the fields that its child needs, and
 * clicks travel up through callbacks that are hooked up once on creation. The details view decides
 * whether the selection allows a fuse, and that one flag lights the recipe, disables the price
 * button and brings up the hint. The views don't change the fuse state themselves; a click ends in
 * a callback of their owner.
 */
#include "client/recipe_fuse/fuse_details.h"

#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/common/utilities.h"
#include "client/item_widgets/item_preview.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/armor_registry.h"
#include "rules/items/items_utils.h"
#include "rules/items/player_items_index.h"
#include "state/inventory/currency_state.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RecipeFuse {

namespace {

// The controller leaves default entries in unfilled slots, so an optional that holds a value can
// still mean an empty slot.
bool IsFilled(const std::optional<State::Item>& item) {
    return item && item->Id != Core::ItemId();
}

void Show(ItemWidgets::ItemPreviewUIComponent& preview, const ItemWidgets::ItemPreviewRegistries& previews,
          const State::Item& item) {
    // Starts from the shared preview state, which brings the registries along, and replaces the
    // whole state of the view, so no field of the item shown before is left over.
    ItemWidgets::ItemPreviewCurrentState state = previews.Preview();
    state.Item = item;
    state.IsCreatedItem = true;
    preview.UpdateCurrentState()->operator=(std::move(state));
}

} // namespace

// Either button may be missing, and the slot then simply lacks that click. The lambdas read
// currentState when clicked, so a later change of index or callback needs no new subscription.
void FuseSlotUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnSlotClick(*this); });
    }
    if (clearButton) {
        clearButton->OnClick.Subscribe(this, [this] { currentState.OnClearClick(currentState.Index); });
    }
}

// An empty item doesn't clear its preview, which keeps the last picture. OnRender deals with
// emptiness by switching the roots.
void FuseSlotUIComponent::OnStateChanges() {
    if (IsFilled(currentState.SlotItem)) {
        Show(*slotPreview, *currentState.Previews, *currentState.SlotItem);
    }
    if (IsFilled(currentState.Item)) {
        Show(*itemPreview, *currentState.Previews, *currentState.Item);
    }
}

void FuseSlotUIComponent::OnRender() {
    // The placed item alone decides: exactly one of activeRoot and inactiveRoot is on, and the
    // placeholder has no say in it.
    const bool filled = IsFilled(currentState.Item);
    activeRoot->SetActive(filled);
    if (activeIndicatorsRoot) {
        activeIndicatorsRoot->SetVisible(filled);
    }
    inactiveRoot->SetActive(!filled);
}

// Gives each slot its position and forwards its clicks. The forwarding lambdas look up the row's
// own callbacks at click time, so it doesn't matter whether the parent sets those before or after
// this runs.
void FuseSlotsUIComponent::OnCreate() {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        FuseSlotCurrentState& slot = slots[index]->InitState();
        slot.Index = static_cast<int>(index);
        slot.OnSlotClick = {this, [this](const FuseSlotUIComponent& clicked) { currentState.OnSlotClick(clicked); }};
        slot.OnClearClick = {this, [this](int clicked) { currentState.OnClearClick(clicked); }};
    }
}

void FuseSlotsUIComponent::OnStateChanges() {
    const Rules::RecipeFuseParametersEntry& entry = currentState.RecipeFuseRegistry->Get(currentState.SelectedRecipeId);
    // The recipe has to list at least one requirement item, and the first serves as the
    // placeholder of every slot.
    const State::Item placeholder = entry.RequirementItems.at(0);
    const std::vector<Rules::TargetItem>& selected = currentState.FuseState->SelectedItems;
    // The number of slots shown follows the selected list, not the recipe entry. With five views
    // and three entries, views 0 to 2 are on and 3 and 4 are off; entries beyond the last view
    // aren't drawn. The empty list that the controller sends at the start of a fuse turns them all
    // off.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const bool shown = index < selected.size();
        slots[index]->Owner().SetActive(shown);
        if (!shown) {
            continue;
        }
        // Sets single fields, which leaves the index and the callbacks from OnCreate in place.
        const auto edit = UpdateComponent(slots[index]);
        edit->Item = selected[index].Item;
        edit->SlotItem = placeholder;
        edit->Previews = currentState.Previews;
    }
}

void FuseRecipeUIComponent::OnCreate() {
    FuseSlotsCurrentState& slots = fuseSlots->InitState();
    slots.OnSlotClick = {this, [this](const FuseSlotUIComponent& slot) { currentState.OnSlotClick(slot); }};
    slots.OnClearClick = {this, [this](int index) { currentState.OnClearClick(index); }};
}

void FuseRecipeUIComponent::OnStateChanges() {
    const Rules::RecipeFuseParametersEntry& entry = currentState.RecipeFuseRegistry->Get(currentState.SelectedRecipeId);
    // Only the first result is shown, and the recipe must have one.
    Show(*resultItemPreview, *currentState.Previews, entry.ResultItems.at(0));
    const auto edit = UpdateComponent(fuseSlots);
    edit->SelectedRecipeId = currentState.SelectedRecipeId;
    edit->FuseState = currentState.FuseState;
    edit->RecipeFuseRegistry = currentState.RecipeFuseRegistry;
    edit->Previews = currentState.Previews;
}

void FuseRecipeUIComponent::OnRender() {
    // The root and the shine follow the flag from the details view, which speaks of the selection
    // and not of the price.
    activeRoot->SetActive(currentState.CanFuse);
    for (const Handle<Component>& shine : shinyComponents) {
        shine->SetEnabled(currentState.CanFuse);
    }
}

void FuseDetailsUIComponent::OnCreate() {
    FuseRecipeCurrentState& recipe = fuseRecipe->InitState();
    recipe.OnSlotClick = {this, [this](const FuseSlotUIComponent& slot) { currentState.OnSlotClick(slot); }};
    recipe.OnClearClick = {this, [this](int index) { currentState.OnClearClick(index); }};
    // Both price buttons lead to the same callback, because only one of them is active at a time
    // and the controller works out the price by itself.
    currencyButton->InitState().OnClick = {this, [this] { currentState.OnFuseClick(); }};
    resourcesButton->InitState().OnClick = {this, [this] { currentState.OnFuseClick(); }};
}

void FuseDetailsUIComponent::OnStateChanges() {
    const Rules::RecipeFuseParametersEntry& entry =
        currentState.RecipeFuseParametersRegistry->Get(currentState.SelectedRecipeId);
    const State::Item& result = entry.ResultItems.at(0);
    const ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    const Configuration::ILocalizationProvider& texts = *preview.LocalizationProvider;
    // The name is taken from the visual entry of the result's rank, so one item id can be named
    // differently at different ranks.
    headerText->SetText(
        texts.GetLocalizedString(preview.ItemVisualRegistry->Get(result.Id).GetByRank(result.Rank).NameStringId));

    Rules::IPlayerItems& items = *currentState.PlayerItems;
    const bool isFree = items.IsFree(currentState.SelectedRecipeId);
    // Mirrors the controller, where a free recipe needs no valid selection either. The price is
    // left out on purpose of the flag: a complete selection that the player can't afford still
    // gives true, and a click then reaches the controller, which reports what is missing.
    const bool canFuse = isFree || FuseStateUtils::IsSelectedItemsValid(*currentState.FuseState, items, entry);
    // Stored for OnRender, which needs the flag to choose whether the hint is shown.
    UpdateInternalState()->CanFuse = canFuse;

    const Configuration::ItemEntry& resultEntry = preview.ItemRegistry->Get(result.Id);
    UpdateComponent(rankContainer, {.Rank = result.Rank,
                                    .RankPreviewType = Rules::IsJewelry(resultEntry) ? UI::RankPreviewType::Jewelry
                                                                                     : UI::RankPreviewType::Item,
                                    .RankVisualRegistry = preview.RankVisualRegistry});
    UpdateComponent(fuseRecipe, {.SelectedRecipeId = currentState.SelectedRecipeId,
                                 .CanFuse = canFuse,
                                 .RecipeFuseRegistry = currentState.RecipeFuseParametersRegistry,
                                 .FuseState = currentState.FuseState,
                                 .Previews = currentState.Previews});

    const std::vector<Tooltips::ItemInfoParameter> rows = Tooltips::ItemParametersUtils::CollectParameters(
        result, resultEntry, currentState.ItemInfoVisualRegistry->GetSingleton(), *currentState.ArmorRegistry,
        *currentState.PresetSlotVisualRegistry, *preview.ItemStatEnchantRegistry, texts, false);
    // Without rows the whole block is hidden, so no empty frame is left for a result that has no
    // parameters.
    parametersRoot->SetActive(!rows.empty());
    {
        const auto edit = UpdateComponent(parameters);
        edit->Parameters.SetData(rows, static_cast<std::int64_t>(result.Id.Value) + result.Rank);
        edit->LocalizationProvider = preview.LocalizationProvider;
    }

    // Joins both kinds of cost. Only the currency button takes this flag; the resources button
    // gets the available count instead.
    const bool enough =
        Rules::IsEnoughCurrency(items, entry.CostItem) && Rules::IsEnoughItems(items, entry.ResourceCost);
    // A default id in CostItem means that the recipe has no currency price. The buttons exclude
    // each other, and only the active one is updated.
    const bool byCurrency = entry.CostItem.Id != Core::ItemId();
    currencyButton->Owner().SetActive(byCurrency);
    resourcesButton->Owner().SetActive(!byCurrency);
    if (byCurrency) {
        UpdateComponent(currencyButton, {.CurrencyItem = entry.CostItem,
                                         .IsFree = isFree,
                                         .IsEnoughItems = enough,
                                         .IsDisable = !canFuse,
                                         .ItemVisualRegistry = preview.ItemVisualRegistry});
    } else {
        UpdateComponent(resourcesButton, {.Price = entry.ResourceCost,
                                          .IsFree = isFree,
                                          .AvailableCount = Common::PriceUtils::GetItemCount(items, entry.ResourceCost),
                                          .IsDisable = !canFuse,
                                          .ItemVisualRegistry = preview.ItemVisualRegistry});
    }
}

void FuseDetailsUIComponent::OnRender() {
    inactiveMessageRoot->SetActive(!internalState.CanFuse);
    // The hint text is looked up only while it is visible, so a change of message during a
    // possible fuse shows up the next time the hint does.
    if (!internalState.CanFuse) {
        messageText->SetText(currentState.Previews->Preview().LocalizationProvider->GetLocalizedString(
            currentState.EmptySlotsMessageId));
    }
}

} // namespace Orvane::Client::RecipeFuse
