/*
 * Draws the candidates of an upgrade as three nested levels: the list of tiers, the block of one
 * tier and the single candidate. Each level hands the same picker state down unchanged, so the
 * selection, the delegates and the preview registries reach every candidate from one place. Taps
 * go the other way, straight from the candidate's button to the picker's OnClick. Selection and
 * markers are worked out again on each render from that state.
 */
#include "client/item_leveling/typed_item_pickers.h"

#include "client/item_widgets/item_preview.h"
#include "core/numbers/numbers_utils.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::ItemLeveling {

using Rules::FuseBonusType;

void ItemTypedFuseSourceElementUIComponent::OnCreate() {
    // The state is read when the tap comes, so this one subscription serves whichever candidate
    // the view shows by then.
    button->OnClick.Subscribe(this, [this] { currentState.Picker.OnClick(currentState.TargetItem); });
}

void ItemTypedFuseSourceElementUIComponent::OnStateChanges() {
    // The shared preview brings the registries along; only the item and its flag are set for this
    // candidate.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Picker.Previews->Preview();
    preview.Item = currentState.TargetItem.Item;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
}

void ItemTypedFuseSourceElementUIComponent::OnRender() {
    const TypedPickerCurrentState& picker = currentState.Picker;
    const Rules::TargetItem& candidate = currentState.TargetItem;
    const bool isSource = candidate.IsSameReference(picker.SourceItemSlot);
    const bool isSelected = std::ranges::any_of(picker.SelectedItems, [&](const Rules::TargetItem& selected) {
        return selected.Reference == candidate.Reference;
    });
    // The source colour wins when a candidate is both the source and selected. The colour is left
    // alone otherwise, as the root is hidden then.
    if (isSource || isSelected) {
        selectionImage->SetColor(isSource ? sourceSelectionColor : defaultSelectionColor);
    }
    selectionRoot->SetActive(isSource || isSelected);
    // Without a BlockDelegate no candidate is dimmed.
    contentGroup->SetAlpha(picker.BlockDelegate && picker.BlockDelegate(candidate) ? 0.5f : 1.0f);

    // The source never carries a marker, and the delegate is not called for it; a picker without
    // the delegate marks nothing.
    const FuseBonusType bonus =
        isSource || !picker.BonusTypeDelegate ? FuseBonusType::None : picker.BonusTypeDelegate(candidate.Item);
    bonusIndicatorsRoot->SetActive(bonus != FuseBonusType::None);
    if (bonus != FuseBonusType::None) {
        // All three are written each time, so a view given another candidate drops its earlier
        // marker.
        positiveIndicator->SetActive(bonus == FuseBonusType::Positive);
        negativeIndicator->SetActive(bonus == FuseBonusType::Negative);
        negativeMediumIndicator->SetActive(bonus == FuseBonusType::NegativeMedium);
    }
    checkRoot->SetActive(currentState.CanFuse);
    equippedRoot->SetActive(candidate.IsEquipped());
}

void ItemTypedFuseRankGroupsContainerUIComponent::OnStateChanges() {
    const UI::EquatableList<Rules::TargetItem>& items = currentState.ItemTypedFuseTierGroup.Items;
    // The views must exist before the loop indexes them: three items need views 0 to 2.
    GetOrCreateItemViews(items.Count());
    for (int index = 0; index < items.Count(); ++index) {
        // CanFuse belongs to the tier, so the check mark is the same on all candidates of a block.
        UpdateComponent(views[index], {.CanFuse = currentState.ItemTypedFuseTierGroup.CanUpgrade,
                                       .Picker = currentState.Picker,
                                       .TargetItem = items[index]});
    }
}

void ItemTypedFuseRankGroupsContainerUIComponent::OnRender() {
    tierLabel->SetText(Core::NumbersUtils::ToRoman(currentState.ItemTypedFuseTierGroup.Tier));
}

void ItemTypedFuseTierGroupsContainerUIComponent::OnStateChanges() {
    const UI::EquatableList<ItemTypedFuseTierGroup>& groups = currentState.GroupedItems;
    GetOrCreateItemViews(groups.Count());
    for (int index = 0; index < groups.Count(); ++index) {
        UpdateComponent(views[index], {.Picker = currentState.Picker, .ItemTypedFuseTierGroup = groups[index]});
    }
}

} // namespace Orvane::Client::ItemLeveling
