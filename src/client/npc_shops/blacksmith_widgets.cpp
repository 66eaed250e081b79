/*
 * Turns the state handed down by the forge screen into cells, labels and visible parts. A parent
 * updates a component's current state, OnStateChanges derives the internal state and passes data
 * on to the children, and OnRender applies the outcome to the scene objects. Clicks go the other
 * way, through callbacks held in the current state. The grid pads its recipes with blank cells to
 * fill whole rows, and the before-and-after view sends each weapon through a labelled preview that
 * looks up the name and colour of its element.
 */
#include "client/npc_shops/blacksmith_widgets.h"

#include <fmt/format.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_widgets/item_preview.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

namespace {

// The preview comes by value, so the item is set on a copy and the caller's own state, which
// serves as the pattern for several previews, stays as it was.
ItemWidgets::ItemPreviewCurrentState PreviewOf(ItemWidgets::ItemPreviewCurrentState preview,
                                               const std::optional<State::Item>& item) {
    preview.Item = item;
    preview.IsCreatedItem = true;
    return preview;
}

// An unset handle is passed over, which lets the callers hand in optional scene objects without a
// test of their own.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void BlacksmithTabItemUIComponent::OnCreate() {
    if (button) {
        // Subscribed once for the life of the cell. The handler reads the states at the moment of
        // the click, so it stays right when the cell is given another weapon later.
        button->OnClick.Subscribe(this, [this] {
            // A blank cell drops the click, so the parent gets no index past its recipes: with 7
            // recipes in 25 cells, only 0 to 6 can be reported.
            if (!internalState.IsEmpty) {
                currentState.OnClick(currentState.ItemIndex);
            }
        });
    }
}

void BlacksmithTabItemUIComponent::OnStateChanges() {
    // Emptiness is settled here once and kept in the internal state, so that the click handler and
    // OnRender go by the same answer.
    const bool empty = State::IsEmpty(currentState.Item);
    UpdateInternalState()->IsEmpty = empty;
    if (itemPreview) {
        // An item that is present but counts as empty is passed on as no item at all.
        UI::UpdateComponent(itemPreview, PreviewOf(currentState.Preview, empty ? std::nullopt : currentState.Item));
    }
    // Only a locked cell sends down the fraction and level. An open or blank one leaves the level
    // component with what it was given last.
    if (!empty && currentState.IsLocked && reputationLevelUIComponent) {
        const auto edit = UI::UpdateComponent(reputationLevelUIComponent);
        edit->FractionId = currentState.ShopFractionId;
        edit->Level = currentState.RequiredReputationLevel;
        edit->FractionVisualRegistry = currentState.Preview.FractionVisualRegistry;
    }
}

void BlacksmithTabItemUIComponent::OnRender() {
    const bool empty = internalState.IsEmpty;
    SetActive(emptyBackground, empty);
    SetActive(notEmptyBackground, !empty);
    if (itemPreview) {
        itemPreview->Owner().SetActive(!empty);
    }
    SetActive(equippedMarker, currentState.IsEquipped);
    if (borderCanvasGroup) {
        // A blank cell can carry the selected index: with no recipes and SelectedItemIndex at 0,
        // the first cell counts as selected. The test for empty keeps its border at the default
        // alpha.
        borderCanvasGroup->SetAlpha(!empty && currentState.IsSelected ? selectedBorderAlpha : defaultBorderAlpha);
    }
    if (itemPreviewCanvasGroup) {
        itemPreviewCanvasGroup->SetAlpha(currentState.IsLocked ? lockedPreviewAlpha : defaultPreviewAlpha);
    }
    if (lockedToggler) {
        lockedToggler->SetVisible(currentState.IsLocked);
    }
}

// Applies the minimum first and then rounds up to whole rows. With rows of 5 and a minimum of 25,
// 27 items give (27 + 4) / 5 = 6 rows, so 30 cells, while 3 items are raised to 25 and stay there.
int BlacksmithTabContentContainerUIComponent::ViewCount(int items, int itemsCountInRow, int minVisibleItemsCount) {
    const int shown = std::max(items, minVisibleItemsCount);
    // A row length of zero would break the division below, so without a usable length the count is
    // returned unrounded.
    if (itemsCountInRow <= 0) {
        return shown;
    }
    return (shown + itemsCountInRow - 1) / itemsCountInRow * itemsCountInRow;
}

void BlacksmithTabContentContainerUIComponent::OnStateChanges() {
    const int count = currentState.Items.Count();
    GetOrCreateItemViews(ViewCount(count, itemsCountInRow, minVisibleItemsCount));
    // Runs over the views rather than the recipes, so the cells past the last recipe are updated
    // too and a cell that held a weapon before goes blank when the list gets shorter.
    for (int index = 0; index < views.Count(); ++index) {
        const Rules::BlacksmithRecipeItem* recipe = index < count ? &currentState.Items[index] : nullptr;
        const int level = recipe ? recipe->RecipeConfig.RequiredReputation : 0;
        // Without a diary registry the check is skipped and nothing is locked. With one,
        // DiariesState is dereferenced, so the two have to be supplied together.
        const bool locked = currentState.DiaryRegistry && !Rules::DiariesStateAvailabilityUtils::IsEnoughReputation(
                                                              *currentState.DiariesState, currentState.ShopFractionId,
                                                              level, *currentState.DiaryRegistry);
        // The check above also runs for blank cells, with level 0; joining its result with recipe
        // keeps a lock off them. The click lambda looks up OnItemClick when it is called, so it
        // reaches the handler set at that time and not one copied now.
        UI::UpdateComponent(views[index],
                            {.Item = recipe ? std::optional(recipe->SourceItem) : std::nullopt,
                             .ItemIndex = index,
                             .IsSelected = index == currentState.SelectedItemIndex,
                             .IsLocked = recipe && locked,
                             .IsEquipped = recipe && recipe->IsEquipped(),
                             .RequiredReputationLevel = level,
                             .ShopFractionId = currentState.ShopFractionId,
                             .ShopFractionVisual = currentState.ShopFractionVisual,
                             .OnClick = {this, [this](int clicked) { currentState.OnItemClick(clicked); }},
                             .Preview = currentState.Preview});
    }
}

void BlacksmithRecipeDetailsUIComponent::OnCreate() {
    if (requirementItemsContainer) {
        // The child's callback is set once, through InitState, and the edits in OnStateChanges
        // leave it alone. It forwards to whichever handler the current state holds at the click.
        requirementItemsContainer->InitState().OnItemClick = {
            this, [this](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) {
                currentState.OnRequirementItemClick(id, rect);
            }};
    }
}

void BlacksmithRecipeDetailsUIComponent::OnStateChanges() {
    const ItemWidgets::ItemPreviewCurrentState& preview = currentState.Preview;
    // Each mode refreshes only the part it shows. The message modes leave the requirement list
    // with its last items, and the requirements mode leaves the last InfoText; OnRender hides the
    // part that is out of date.
    switch (currentState.ContentMode) {
    case BlacksmithDetailsMode::RequirementItems:
        if (requirementItemsContainer) {
            const auto edit = UI::UpdateComponent(requirementItemsContainer);
            edit->RequirementItems = currentState.RequirementItems;
            // The crafting list is reused here for a single forging, so it gets one iteration, at
            // its price.
            edit->IsFree = false;
            edit->IterationsCount = 1;
            edit->PlayerItems = currentState.PlayerItems;
            edit->ItemVisualRegistry = preview.ItemVisualRegistry;
        }
        break;
    case BlacksmithDetailsMode::NotEnoughReputationMessage: {
        // Two lookups make this text: the message, and the fraction's name that fills its {0}. A
        // message "Needs {0}" and a fraction named "Smiths" give "Needs Smiths". This mode
        // therefore needs both the localization provider and the fraction registry in the preview.
        const std::string& format =
            preview.LocalizationProvider->GetLocalizedString(notEnoughReputationMessageFormatId);
        const Core::UILocalizationId fraction =
            preview.FractionVisualRegistry->Get(currentState.RequiredFractionId).NameKeyId;
        // The format is known only at run time, hence fmt::runtime. The library throws a
        // format_error if a translated text has broken braces or asks for an argument beyond {0}.
        UpdateInternalState()->InfoText =
            fmt::format(fmt::runtime(format), preview.LocalizationProvider->GetLocalizedString(fraction));
        break;
    }
    case BlacksmithDetailsMode::ElementalMatchesMessage:
        UpdateInternalState()->InfoText = preview.LocalizationProvider->GetLocalizedString(elementalMatchesMessageId);
        break;
    }
}

void BlacksmithRecipeDetailsUIComponent::OnRender() {
    // Both message modes share one label, so a single flag decides between it and the
    // requirements, and the two are not set visible together.
    const bool requirements = currentState.ContentMode == BlacksmithDetailsMode::RequirementItems;
    if (requirementItemsContainer) {
        requirementItemsContainer->Owner().SetActive(requirements);
    }
    SetActive(infoLabelRoot, !requirements);
    if (infoLabel) {
        infoLabel->SetText(internalState.InfoText);
    }
}

void ItemPreviewWithLabel::OnStateChanges() {
    const ItemWidgets::ItemPreviewCurrentState& preview = currentState.Preview;
    // With no item, or no registry to ask, the id for no element stays. It goes through the same
    // lookup below, so the label takes its name and colour from that entry.
    Core::ElementalId elemental = Rules::ItemModifierUtils::ElementalIdNone;
    if (currentState.Item && preview.ItemModifierElementalRegistry) {
        elemental = Rules::ItemModifierUtils::GetElementalId(currentState.Item, *preview.ItemModifierElementalRegistry);
    }
    if (itemPreview) {
        UI::UpdateComponent(itemPreview, PreviewOf(preview, currentState.Item));
    }
    // By now the preview has its item, so it works without these two. Only the label depends on
    // them, and it keeps its former text and colour.
    if (!preview.ElementalVisualRegistry || !preview.LocalizationProvider) {
        return;
    }
    const Battle::ElementalVisualEntry& entry = preview.ElementalVisualRegistry->Get(elemental);
    const auto edit = UpdateInternalState();
    edit->LabelText = preview.LocalizationProvider->GetLocalizedString(entry.NameId);
    edit->LabelColor = entry.IconColor;
}

void ItemPreviewWithLabel::OnRender() {
    if (label) {
        label->SetText(internalState.LabelText);
        label->SetColor(internalState.LabelColor);
    }
}

void BlacksmithExchangeItemInfoUIComponent::OnCreate() {
    // The click hands over the slot's rectangle along with the item, so a slot gets a handler only
    // when it has both a button and a rectangle.
    if (sourceItemButton && sourceItemRect) {
        sourceItemButton->OnClick.Subscribe(this, [this] {
            // Tested at the click and not at the subscription, since the weapon can come and go
            // while the handler stays.
            if (currentState.SourceItem) {
                currentState.OnItemClick(*sourceItemRect, *currentState.SourceItem);
            }
        });
    }
    if (targetItemButton && targetItemRect) {
        targetItemButton->OnClick.Subscribe(this, [this] {
            if (currentState.ResultItem) {
                currentState.OnItemClick(*targetItemRect, *currentState.ResultItem);
            }
        });
    }
}

void BlacksmithExchangeItemInfoUIComponent::OnStateChanges() {
    const bool source = currentState.SourceItem.has_value();
    const bool result = currentState.ResultItem.has_value();
    {
        // With both weapons the separator stands between the two slots; with one, its slot shows
        // alone; with neither, only the empty marker is left.
        const auto edit = UpdateInternalState();
        edit->IsSourceSlotVisible = source;
        edit->IsResultSlotVisible = result;
        edit->IsSeparatorVisible = source && result;
        edit->IsEmptyMarkerVisible = !source && !result;
    }
    // A slot without a weapon gets no update and keeps its last one, which does not show because
    // OnRender switches the slot off.
    if (source && sourceItemSlot) {
        UI::UpdateComponent(sourceItemSlot, {.Item = currentState.SourceItem, .Preview = currentState.Preview});
    }
    if (result && resultItemSlot) {
        UI::UpdateComponent(resultItemSlot, {.Item = currentState.ResultItem, .Preview = currentState.Preview});
    }
}

void BlacksmithExchangeItemInfoUIComponent::OnRender() {
    if (sourceItemSlot) {
        sourceItemSlot->Owner().SetActive(internalState.IsSourceSlotVisible);
    }
    if (resultItemSlot) {
        resultItemSlot->Owner().SetActive(internalState.IsResultSlotVisible);
    }
    SetActive(itemsSeparator, internalState.IsSeparatorVisible);
    SetActive(emptyMarkerImage, internalState.IsEmptyMarkerVisible);
}

} // namespace Orvane::Client::NpcShops
