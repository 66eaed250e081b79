/*
 * Shows the tabs, tiered item cells, trade details, count selector and confirmation of an
 * exchanger screen from state that the owner passes down. In OnStateChanges a component derives
 * values and hands state to its child views, and in OnRender it writes to its own scene objects.
 * Rows flow from the tab content, which groups them by tier, through a tier group to single cells,
 * and a press on a cell travels back up the same chain through callbacks. Those callbacks are
 * looked up in currentState at the moment of the press, so handlers subscribed once in OnCreate
 * follow later states. Scene handles are tested before use, so a layout may leave parts out.
 */
#include "client/npc_shops/exchanger_widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/item_widgets/item_preview.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/exchange/exchanger.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

using Rules::ExchangerOperations::CalculateGettingCount;

namespace {

// The preview comes in by value, so filling in the item leaves the caller's state, which is shared
// between cells, unchanged.
ItemWidgets::ItemPreviewCurrentState PreviewOf(ItemWidgets::ItemPreviewCurrentState preview, Core::ItemId id,
                                               std::uint32_t count = 0) {
    preview.Item = State::Item{.Id = id, .Count = count};
    return preview;
}

void Tint(std::span<const Handle<Canvas::Graphic>> graphics, const Color& color) {
    for (const Handle<Canvas::Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

} // namespace

void NpcExchangerTabsContainerUIComponent::OnStateChanges() {
    if (!currentState.ExchangerConfig) {
        // Without a config there are no sections to read, so the tabs of an earlier config are
        // dropped too.
        GetOrCreateItemViews(0);
        return;
    }
    const auto& sections = currentState.ExchangerConfig->Sections;
    GetOrCreateItemViews(static_cast<int>(sections.size()));
    for (int index = 0; index < static_cast<int>(sections.size()); ++index) {
        UI::UpdateComponent(views[index], {.IsSelected = index == currentState.SelectedTabIndex,
                                           .IsCustomIcon = true,
                                           .HasNotifier = false,
                                           .CustomIcon = sections[index].TabIcon,
                                           .OnClick = {this, [this, index] { currentState.OnTabClick(index); }}});
    }
}

void NpcExchangerTabContentContainerUIComponent::OnStateChanges() {
    // Tiers keep the order of their first row and need not be sorted: rows of tiers 2, 1, 2 give a
    // group for tier 2 with two rows, then one for tier 1.
    OrderedMap<int, std::vector<Rules::NpcExchangerSectionItem>> byTier;
    for (const Rules::NpcExchangerSectionItem& row : currentState.Items) {
        // A row without an item config falls into tier 0, whose heading the tier group hides.
        const int tier = row.ItemConfig ? row.ItemConfig->Tier : 0;
        if (auto* group = byTier.Find(tier)) {
            group->push_back(row);
        } else {
            byTier.Add(tier, {row});
        }
    }
    GetOrCreateItemViews(byTier.Count());
    int index = 0;
    // The binding is not const so that the rows can be moved out of the map, which is dropped
    // right after this loop.
    for (auto& [tier, rows] : byTier) {
        UI::UpdateComponent(views[index++],
                            {.Context = currentState.Context,
                             .Tier = tier,
                             .Items = ExchangerRows(std::move(rows)),
                             .ItemClicked = {this, [this](int row) { currentState.ItemClicked(row); }}});
    }
}

void NpcExchangerTierGroupUIComponent::OnStateChanges() {
    const NpcExchangerRowsContext& context = currentState.Context;
    GetOrCreateItemViews(currentState.Items.Count());
    for (int index = 0; index < currentState.Items.Count(); ++index) {
        const Rules::NpcExchangerSectionItem& row = currentState.Items[index];
        const Rules::SectionItem& config = row.ExchangerSectionItemConfig;
        // With no source of holdings the player counts as holding nothing.
        const std::uint32_t held = context.PlayerItems ? Rules::GetItemCount(*context.PlayerItems, config.From) : 0;
        // Without a diary registry nothing is locked. With one, DiariesState is dereferenced, so
        // the two have to be supplied together.
        const bool unlocked =
            !context.DiaryRegistry || Rules::NpcExchangerUtil::IsEnoughReputation(
                                          config, context.FractionId, *context.DiariesState, *context.DiaryRegistry);
        // Selection and clicks go by the row's own Index, not by its position here: a tab is split
        // into tiers, so the same position occurs in more than one group.
        UI::UpdateComponent(views[index],
                            {.FractionId = context.FractionId,
                             .IsAvailableForExchange = CalculateGettingCount(config, held) != 0,
                             .IsSelected = row.Index == context.SelectedItemIndex,
                             .IsUnlocked = unlocked,
                             .Item = row,
                             .Clicked = {this, [this](int clicked) { currentState.ItemClicked(clicked); }},
                             .Preview = context.Preview});
    }
}

void NpcExchangerTierGroupUIComponent::OnRender() {
    if (tierRoot) {
        tierRoot->SetActive(currentState.Tier > 0);
    }
    if (tierText) {
        tierText->SetText(Core::NumbersUtils::ToRoman(currentState.Tier));
    }
}

void NpcExchangerTierGroupItemUIComponent::OnCreate() {
    if (button) {
        // Index is read at the press, not captured at creation, so a cell that has since been
        // given another row reports the new one.
        button->OnClick.Subscribe(this, [this] { currentState.Clicked(currentState.Item.Index); });
    }
}

void NpcExchangerTierGroupItemUIComponent::OnStateChanges() {
    if (itemPreview) {
        UI::UpdateComponent(itemPreview, PreviewOf(currentState.Preview, currentState.Item.ItemId));
    }
    // The required level is refreshed only while the row is locked; an unlocked cell leaves the
    // level component with what it last had.
    if (!currentState.IsUnlocked && reputationLevelUIComponent) {
        const auto edit = UI::UpdateComponent(reputationLevelUIComponent);
        edit->FractionId = currentState.FractionId;
        edit->Level = currentState.Item.ExchangerSectionItemConfig.RequiredReputation;
        edit->FractionVisualRegistry = currentState.Preview.FractionVisualRegistry;
    }
}

void NpcExchangerTierGroupItemUIComponent::OnRender() {
    if (locked) {
        locked->SetVisible(!currentState.IsUnlocked);
    }
    if (checkRoot) {
        // Holding enough is not sufficient for the mark: a row locked by reputation stays
        // unmarked.
        checkRoot->SetActive(currentState.IsUnlocked && currentState.IsAvailableForExchange);
    }
    if (borderCanvasGroup) {
        borderCanvasGroup->SetAlpha(currentState.IsSelected ? selectedBorderAlpha : defaultBorderAlpha);
    }
    if (itemCanvasGroup) {
        itemCanvasGroup->SetAlpha(currentState.IsUnlocked ? UnlockedItemAlpha : lockedItemAlpha);
    }
}

void NpcExchangerExchangeInfoSourceSlotUIComponent::OnStateChanges() {
    if (preview) {
        UI::UpdateComponent(preview, PreviewOf(currentState.Preview, currentState.ItemId));
    }
}

void NpcExchangerExchangeInfoSourceSlotUIComponent::OnRender() {
    if (valueText) {
        valueText->SetText(std::to_string(currentState.CurrentCount));
    }
    if (requirementText) {
        requirementText->SetText(std::to_string(currentState.RequiredCount));
    }
}

void NpcExchangerExchangeInfoUIComponent::OnCreate() {
    // The handler dereferences the rect, so the button is wired only when both are present.
    if (sourceItemButton && sourceItemRect) {
        sourceItemButton->OnClick.Subscribe(
            this, [this] { currentState.OnItemClick(*sourceItemRect, internalState.SourceItem); });
    }
    if (targetItemButton && targetItemRect) {
        targetItemButton->OnClick.Subscribe(
            this, [this] { currentState.OnItemClick(*targetItemRect, internalState.TargetItem); });
    }
}

void NpcExchangerExchangeInfoUIComponent::OnStateChanges() {
    {
        // The inner scope ends this edit before the slots are updated. The two items are kept for
        // the press handlers, which report the source with the count held and the target with the
        // count to be received.
        const auto edit = UpdateInternalState();
        edit->SourceItem = {.Id = currentState.SourceItemId, .Count = currentState.AvailableCount};
        edit->TargetItem = {.Id = currentState.DestinationItemId, .Count = currentState.ResultCount};
    }
    if (sourceItemSlot) {
        UI::UpdateComponent(sourceItemSlot, {.ItemId = currentState.SourceItemId,
                                             .CurrentCount = currentState.AvailableCount,
                                             .RequiredCount = currentState.RequiredCount,
                                             .Preview = currentState.Preview});
    }
    if (destinationSlot) {
        UI::UpdateComponent(destinationSlot,
                            PreviewOf(currentState.Preview, currentState.DestinationItemId, currentState.ResultCount));
    }
}

void NpcExchangerExchangeInfoUIComponent::OnRender() {
    // The sides are tinted independently, and the default colour is written back as soon as a
    // side's flag clears.
    Tint(sourceSlotColoredComponents,
         currentState.UseNegativeColorForSourceSlot ? negativeCountColor : defaultCountColor);
    Tint(destinationSlotColoredComponents,
         currentState.UseNegativeColorForDestinationSlot ? negativeCountColor : defaultCountColor);
}

void NpcExchangerCountSelectorUIComponent::OnCreate() {
    if (selectedCountText) {
        // Has to be read here, before the first render, because OnRender overwrites the text's
        // colour and needs this one to go back to.
        defaultCountColor = selectedCountText->GetColor();
    }
    if (minusButton) {
        minusButton->OnClick.Subscribe(this, [this] { OnMinusButtonClicked(); });
    }
    if (plusButton) {
        plusButton->OnClick.Subscribe(this, [this] { OnPlusButtonClicked(); });
    }
    if (slider) {
        slider->OnChanged.Subscribe(this, [this](float value) { OnSliderValueChanged(value); });
    }
}

void NpcExchangerCountSelectorUIComponent::OnStateChanges() {
    // The slider moves in whole steps, not in items. With a step of 5, a minimum of 5, a maximum
    // of 52 and 20 selected, it runs from 1 to 10 and stands at 4. The division drops the
    // remainder, so its far end means 50 here, while the plus button goes on to 52. A step of zero
    // puts all three at zero instead of dividing by it.
    const std::uint32_t step = currentState.MinStep;
    const auto edit = UpdateInternalState();
    edit->MinSliderValue = step == 0 ? 0 : currentState.MinCount / step;
    edit->MaxSliderValue = step == 0 ? 0 : currentState.MaxCount / step;
    edit->CurrentSliderValue = step == 0 ? 0 : currentState.SelectedCount / step;
}

void NpcExchangerCountSelectorUIComponent::OnRender() {
    // While this is set, OnSliderValueChanged ignores the slider, so drawing a state can't be
    // taken for a choice by the player.
    isUpdating = true;
    // The text is rewritten only when the number changes. The remembered value starts empty, which
    // differs from any count, so the first render writes even a zero.
    if (minCountText && shownMinCount != currentState.MinCount) {
        minCountText->SetText(std::to_string(currentState.MinCount));
        shownMinCount = currentState.MinCount;
    }
    if (maxCountText && shownMaxCount != currentState.MaxCount) {
        maxCountText->SetText(std::to_string(currentState.MaxCount));
        shownMaxCount = currentState.MaxCount;
    }
    if (slider) {
        // The range goes in before the value further down, so that the value is placed within the
        // new bounds and not the previous ones.
        slider->SetRangeSilently(static_cast<float>(internalState.MinSliderValue),
                                 static_cast<float>(internalState.MaxSliderValue));
    }
    if (selectedCountText) {
        selectedCountText->SetText(std::to_string(currentState.SelectedCount));
        selectedCountText->SetColor(currentState.UseNegativeCountColor ? negativeCountTextColor : defaultCountColor);
    }
    if (slider) {
        slider->SetValueSilently(static_cast<float>(internalState.CurrentSliderValue));
    }
    if (minusButton) {
        // The buttons are disabled by the same comparisons that make their handlers return early.
        minusButton->SetInteractable(currentState.SelectedCount > currentState.MinCount);
    }
    if (plusButton) {
        plusButton->SetInteractable(currentState.SelectedCount < currentState.MaxCount);
    }
    isUpdating = false;
}

// A step that would pass a bound stops at it, so that no count outside the bounds is ever offered.
void NpcExchangerCountSelectorUIComponent::OnPlusButtonClicked() {
    // The binding names the fields of the state in the order of their declaration, so adding or
    // reordering fields there has to be matched here and in the minus handler.
    const auto& [min, max, selected, step, negative, changed] = currentState;
    if (selected >= max) {
        return;
    }
    // Comparing the room left with the step avoids overflow in selected + step, and the return
    // above keeps the subtraction from wrapping. With a maximum of 52 and a step of 5, 45 goes to
    // 50 and 50 goes to 52.
    const std::uint32_t raised = max - selected < step ? max : selected + step;
    // Matters when the selection starts below the minimum: from 0 with a step of 5 and a minimum
    // of 10, the press gives 10, not 5.
    currentState.CountChanged(std::max(raised, min));
}

void NpcExchangerCountSelectorUIComponent::OnMinusButtonClicked() {
    const auto& [min, max, selected, step, negative, changed] = currentState;
    if (selected <= min) {
        return;
    }
    // With a minimum of 5 and a step of 5, 12 goes to 7, and 7 goes to 5 because only 2 are left
    // above the bound.
    const std::uint32_t lowered = selected - min < step ? min : selected - step;
    // A selection above the maximum comes straight down to it: from 100 with a step of 5 and a
    // maximum of 60, the press gives 60, not 95.
    currentState.CountChanged(std::min(lowered, max));
}

void NpcExchangerCountSelectorUIComponent::OnSliderValueChanged(float value) {
    if (isUpdating) {
        return;
    }
    // Negative values are raised to zero first, since converting them to an unsigned type is
    // undefined. A value of 3.6 rounds to 4 steps, which at a step of 5 reports 20.
    const auto steps = static_cast<std::uint32_t>(std::max(0.0f, std::round(value)));
    currentState.CountChanged(currentState.MinStep * steps);
}

void NpcExchangerNotificationUIComponent::OnCreate() {
    if (negativeButton) {
        negativeButton->OnClick.Subscribe(this, [this] { currentState.NegativeButtonClicked(); });
    }
    if (positiveButton) {
        positiveButton->OnClick.Subscribe(this, [this] { currentState.PositiveButtonClicked(); });
    }
}

void NpcExchangerNotificationUIComponent::OnStateChanges() {
    // A hidden notification keeps its last icon, and the lookup is skipped.
    if (!currentState.IsVisible) {
        return;
    }
    // Starts out empty, so an item without a visual entry clears the icon of the one shown before.
    AssetReference icon;
    if (currentState.ItemToShow && currentState.ItemVisualRegistry) {
        if (const Rules::ItemVisualEntry* visual =
                currentState.ItemVisualRegistry->TryGet(currentState.ItemToShow->Id)) {
            icon = visual->GetByRank(currentState.ItemToShow->Rank).Icon;
        }
    }
    UpdateInternalState()->Icon = icon;
}

void NpcExchangerNotificationUIComponent::OnRender() {
    // Comes before the early return, because hiding has to take effect even though nothing else is
    // then drawn.
    if (toggler) {
        toggler->SetVisible(currentState.IsVisible);
    }
    if (!currentState.IsVisible || !currentState.ItemToShow) {
        return;
    }
    if (currencyCountText) {
        currencyCountText->SetText(std::to_string(currentState.ItemToShow->Count));
    }
    if (currencyIconImage) {
        currencyIconImage->SetReference(internalState.Icon);
    }
}

} // namespace Orvane::Client::NpcShops
