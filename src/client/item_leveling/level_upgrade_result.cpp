/*
 * Shows the target of an upgrade next to the same item at its new level. The outer component
 * derives both items from the upgrade state and the level delta and hands one to each slot, while
 * clicks travel the other way, from a slot's button through its state to the outer component's
 * callbacks. A slot without an item shows an icon for the selected type.
 */
#include "client/item_leveling/level_upgrade_result.h"

#include "client/item_widgets/item_preview.h"
#include "platform/canvas/button.h"
#include "platform/scene/scene_object.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ItemLeveling {

using Configuration::ItemType;

void ItemLevelUpgradeResultSlotUIComponent::OnCreate() {
    // The callback is looked up at the time of the click, and the slot passes itself so that the
    // receiver can tell which one was pressed.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    if (clearButton) {
        clearButton->OnClick.Subscribe(this, [this] { currentState.OnClearClick(); });
    }
}

void ItemLevelUpgradeResultSlotUIComponent::OnStateChanges() {
    // An empty slot leaves the preview as it was; OnRender switches from the active root to the
    // inactive one.
    if (!HasItem()) {
        return;
    }
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = currentState.TargetItem;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
    itemPreview->Owner().SetActive(true);
}

void ItemLevelUpgradeResultSlotUIComponent::OnRender() {
    const bool hasItem = HasItem();
    activeRoot->SetActive(hasItem);
    inactiveRoot->SetActive(!hasItem);
    for (const Handle<Component>& shine : shinyComponents) {
        shine->SetEnabled(currentState.CanUpgrade);
    }
    slotIcon->Owner().SetActive(!hasItem);
    if (!hasItem) {
        const ItemType type = currentState.SelectedType;
        // Types other than armor and weapon share the unknown icon.
        slotIcon->SetReference(type == ItemType::Armor    ? armorIcon
                               : type == ItemType::Weapon ? weaponIcon
                                                          : unknownIcon);
    }
}

void ItemLevelUpgradeResultUIComponent::OnCreate() {
    const auto click = [this](const ItemLevelUpgradeResultSlotUIComponent& slot) { currentState.OnClick(slot); };
    sourceItem->InitState().OnClick = {this, click};
    sourceItem->InitState().OnClearClick = {this, [this] { currentState.OnClearClick(); }};
    newItem->InitState().OnClick = {this, click};
}

void ItemLevelUpgradeResultUIComponent::OnStateChanges() {
    const State::Item target = currentState.ItemTypedRankUpgradeState->TargetItemSlot.Item;
    {
        const auto edit = UpdateComponent(sourceItem);
        edit->CanUpgrade = false;
        edit->TargetItem = target;
        edit->SelectedType = currentState.SelectedType;
        edit->Previews = currentState.Previews;
    }
    // A copy with only level and experience replaced. An empty target keeps its default id, so
    // both slots then show the empty frame.
    State::Item next = target;
    next.Rank = currentState.ItemLevelAndExperienceDelta.LevelUpResult.NewLevel;
    next.NormalizedExperience = currentState.ItemLevelAndExperienceDelta.LevelUpResult.NewExperience;
    const auto edit = UpdateComponent(newItem);
    edit->CanUpgrade = false;
    edit->TargetItem = next;
    edit->SelectedType = currentState.SelectedType;
    edit->Previews = currentState.Previews;
}

} // namespace Orvane::Client::ItemLeveling
