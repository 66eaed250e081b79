/*
 * Shows what the selected lootbox can give. The preview looks for an altar target for each rarity
 * and passes it, with the box id and the miss count, to the legendary and epic categories; each
 * category takes its sample of items, puts the target first and hands the list to a container of
 * item cells. The sample lives in the category's internal state, so unrelated state changes leave
 * the shown items alone. Clicks are wired in OnCreate and travel back up through the callbacks.
 */
#include "client/lootboxes/lootbox_preview.h"

#include <algorithm>

#include "battle/render/units/config/visual_registries.h"
#include "client/item_widgets/item_preview.h"
#include "client/lootboxes/lootbox_utils.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/shop/config/loot_box_registries.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Lootboxes {

void LootBoxVFXUIComponent::OnRender() {
    if (selectedInAltarVfx) {
        selectedInAltarVfx->SetActive(currentState.IsSelectedItem);
    }
    // With isDefaultDisable set, an unselected cell shows neither glow.
    if (defaultVfx) {
        defaultVfx->SetActive(!isDefaultDisable && !currentState.IsSelectedItem);
    }
}

void LootBoxItemPreviewUIComponent::OnStateChanges() {
    if (itemPreview && currentState.Context) {
        // Previews() supplies the rest of the preview state, so only the item is filled in here.
        ItemWidgets::ItemPreviewCurrentState preview = currentState.Context->Previews();
        preview.Item = currentState.Item;
        UpdateComponent(itemPreview, preview);
    }
    if (vfx) {
        UpdateComponent(vfx, {.IsSelectedItem = currentState.IsSelectedItem});
    }
    if (altarMarker) {
        altarMarker->SetActive(currentState.IsSelectedItem);
    }
}

void LootBoxItemPreviewContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Items.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const State::Item& item = currentState.Items[index];
        // SelectedItem is 0 when no altar applies, and 0 stands for no item, so no cell is marked
        // then.
        UpdateComponent(views[index], {.Item = item,
                                       .IsSelectedItem = currentState.SelectedItem == item.Id,
                                       .OnClick = currentState.OnClick,
                                       .Context = currentState.Context});
    }
}

// Take shown items 5, 7, 9, where 7 and 9 share a category. Target 9 gives 9, 5, 7; target 8 of
// that same category pushes out 7 and gives 8, 5, 9; target 6 of a category not shown pushes out
// the last and gives 6, 5, 7. The length stays the same, except that an empty list grows to one.
void LootboxCategoryUIComponent::ReplaceItem(State::ItemList& shown, Core::ItemId target, Core::RarityType rarity,
                                             const Configuration::ItemRegistry& items) {
    const auto same = std::ranges::find(shown, target, &State::Item::Id);
    if (same != shown.end()) {
        shown.erase(same);
    } else if (!shown.empty()) {
        const Core::ItemCategoryId category = items.Get(target).Category;
        const auto ofCategory = std::ranges::find_if(
            shown, [&](const State::Item& item) { return items.Get(item.Id).Category == category; });
        // end() - 1 exists because this branch runs only for a list that isn't empty.
        shown.erase(ofCategory != shown.end() ? ofCategory : shown.end() - 1);
    }
    // Built anew even when the sample held the target, so that entry's own count and rank are not
    // kept.
    shown.insert(shown.begin(), State::Item{.Id = target,
                                            .Count = 1,
                                            .Rank = 0,
                                            .Rarity = static_cast<std::uint16_t>(rarity),
                                            .NormalizedExperience = 0,
                                            .Durability = 1.0f});
}

void LootboxCategoryUIComponent::OnCreate() {
    if (additionalClick) {
        additionalClick->OnClick.Subscribe(this, [this] { currentState.OnAdditionalClick(); });
    }
    if (itemsContainer) {
        itemsContainer->InitState().OnClick = {
            this, [this](const UI::IInfoTooltipTarget& cell) { currentState.OnItemClick(cell); }};
    }
}

void LootboxCategoryUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const LootBoxContext& context = *currentState.Context;
    // HasSample comes first: before the first sample the stored ids are defaults and could match a
    // default state.
    const bool isSameSample = internalState.HasSample && internalState.LootBoxId == currentState.LootBoxId &&
                              internalState.RarityType == currentState.RarityType &&
                              internalState.TargetAltarItemId == currentState.TargetAltarItemId;
    if (!isSameSample) {
        const State::ItemList& items =
            Rules::GetItemsByRarity(*context.LootBoxRegistry, currentState.LootBoxId, currentState.RarityType);
        const int max = LootBoxUtils::GetMaxItemsToShowByRarity(*context.LootBoxVisualRegistry, currentState.LootBoxId,
                                                                currentState.RarityType);
        // With 10 items and a limit of 4 the list is cut down for the preview; with 4 or fewer it
        // is shown whole. Either way shown is a separate list, so ReplaceItem doesn't touch the
        // box's own.
        State::ItemList shown =
            max < CountOf(items) ? LootBoxUtils::GetItemsForPreview(items, max, *context.ItemRegistry) : items;
        if (currentState.TargetAltarItemId.Value != 0) {
            ReplaceItem(shown, currentState.TargetAltarItemId, currentState.RarityType, *context.ItemRegistry);
        }
        const auto edit = UpdateInternalState();
        edit->LootBoxId = currentState.LootBoxId;
        edit->RarityType = currentState.RarityType;
        edit->TargetAltarItemId = currentState.TargetAltarItemId;
        edit->SelectedItems = UI::SharedList<State::Item>(std::move(shown));
        // Counts the box's full list, not the sample, since OnRender works out the number of
        // further items from it.
        edit->ItemsCount = CountOf(items);
        edit->MaxItemsToShow = max;
        edit->HasSample = true;
    }
    // Runs even when the sample is kept, so that a new Context still reaches the cells.
    if (itemsContainer) {
        UpdateComponent(itemsContainer, {.Items = internalState.SelectedItems,
                                         .SelectedItem = currentState.TargetAltarItemId,
                                         .Context = currentState.Context});
    }
}

void LootboxCategoryUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    if (guaranteedText) {
        const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
        // No misses left means the next opening, so 0 gives 1 and 4 gives 5. If the next-opening
        // text has id 0, a count of 1 goes through the mask like the others.
        const int openings = currentState.MissesToGuaranteeLoot + 1;
        guaranteedText->SetText(openings == 1 && guaranteedNextText.Value != 0
                                    ? texts.GetLocalizedString(guaranteedNextText)
                                    : FormatText(texts.GetLocalizedString(guaranteedMask), openings));
    }
    // 10 items with a limit of 4 leave 6 and show the button; a box within its limit hides it.
    const int more = internalState.ItemsCount - internalState.MaxItemsToShow;
    if (additionalItemsText) {
        additionalItemsText->SetText(FormatText(additionalTextMask, more));
    }
    if (additionalClick) {
        additionalClick->Owner().SetActive(more > 0);
    }
}

void LootboxPreviewUIComponent::OnCreate() {
    if (infoButton) {
        infoButton->OnClick.Subscribe(this, [this] { currentState.OnInfoClick(); });
    }
    if (altarDesiresButton) {
        altarDesiresButton->OnClick.Subscribe(this, [this] { currentState.OnAltarDesiresClick(); });
    }
    const LootBoxItemClick onItem{this, [this](const UI::IInfoTooltipTarget& cell) { currentState.OnItemClick(cell); }};
    const Action onMore{this, [this] { currentState.OnAdditionalClick(); }};
    // Both rarities get the same callbacks, and OnAdditionalClick carries no argument, so its
    // receiver can't tell from it which category was pressed.
    for (const Handle<LootboxCategoryUIComponent>& category : {legendaryCategory, epicCategory}) {
        if (category) {
            category->InitState().OnItemClick = onItem;
            category->InitState().OnAdditionalClick = onMore;
        }
    }
}

// Takes the first altar, in the order of Altars, that passes three checks: a chance above 0, a
// configuration for this rarity, and a target among the box's items of it. The last check keeps a
// category from showing an item that this box doesn't hold.
Core::ItemId LootboxPreviewUIComponent::GetAltarIdForItemsOrDefault(Core::RarityType rarity) const {
    if (!currentState.AltarStates || !currentState.Context) {
        return {};
    }
    const LootBoxContext& context = *currentState.Context;
    const State::ItemList& items = Rules::GetItemsByRarity(*context.LootBoxRegistry, currentState.LootBoxId, rarity);
    for (const auto& [altarId, altar] : currentState.AltarStates->Altars) {
        if (altar.AdditionalChance <= 0) {
            continue;
        }
        const Rules::AltarDesiresConfigEntry* config = context.AltarDesiresRegistry->TryGet(altarId);
        if (!config || config->RarityType != rarity) {
            continue;
        }
        if (std::ranges::find(items, altar.TargetItem, &State::Item::Id) != items.end()) {
            return altar.TargetItem;
        }
    }
    return {};
}

void LootboxPreviewUIComponent::OnStateChanges() {
    // Rows fill the fields by position: category, rarity, then the misses that belong to that
    // rarity.
    const struct {
        Handle<LootboxCategoryUIComponent> Category;
        Core::RarityType Rarity;
        int Misses;
    } categories[] = {{legendaryCategory, Core::RarityType::Legendary, currentState.LegendaryMissesToGuaranteeLoot},
                      {epicCategory, Core::RarityType::Epic, currentState.EpicMissesToGuaranteeLoot}};
    for (const auto& [category, rarity, misses] : categories) {
        if (!category) {
            continue;
        }
        // Writes only the fields below, leaving the click handlers from OnCreate in place.
        const auto edit = UpdateComponent(category);
        edit->MissesToGuaranteeLoot = misses;
        edit->LootBoxId = currentState.LootBoxId;
        edit->RarityType = rarity;
        edit->TargetAltarItemId = GetAltarIdForItemsOrDefault(rarity);
        edit->Context = currentState.Context;
    }
}

void LootboxPreviewUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const LootBoxContext& context = *currentState.Context;
    const Rules::LootBoxVisualEntry& visual = context.LootBoxVisualRegistry->Get(currentState.LootBoxId);
    // The icon and the border colour belong to the box's fraction, so boxes of one fraction differ
    // here only by name.
    const Battle::FractionVisualEntry& fraction = context.FractionVisualRegistry->Get(visual.Fraction);
    if (lootBoxIcon) {
        lootBoxIcon->SetReference(fraction.ReputationIconReference);
    }
    if (fractionBorder) {
        fractionBorder->SetColor(fraction.Color);
    }
    if (lootBoxName) {
        lootBoxName->SetText(context.LocalizationProvider->GetLocalizedString(visual.NameId));
    }
}

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxVFXUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxItemPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxItemPreviewContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootboxCategoryUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootboxPreviewUIComponent)
