/*
 * Works out what a death costs the player and shows it as item previews. One pass over the preset
 * slots yields items with their reduced durability, and another over the pockets yields the lost
 * shares of resource and consumable stacks. Both produce DeathItemLoss entries, told apart by
 * IsLost, which the preview uses to choose between fading the item and showing a source icon. The
 * container view then pairs each entry with the view at the same index.
 */
#include "client/death/death_item_loss.h"

#include <cmath>

#include "platform/base/math/scalar.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Client::LifeCycle::DeadNotificationItemUtils {

using State::PresetSlot;

namespace {

// What a death takes of a stack: in single precision and rounded down, as the respawn takes it, so that the preview
// shows what is then lost.
std::uint32_t LostShare(std::uint32_t count, float loseItemPercent) {
    // The percent is a fraction of one: 10 items at 0.25 give 2.5, so 2 are lost. A result that is
    // infinite or not a number has no integer value and counts as no loss.
    const float lost = static_cast<float>(count) * loseItemPercent;
    return std::isfinite(lost) ? FloorToInt<std::uint32_t>(lost) : 0;
}

} // namespace

std::vector<DeathItemLoss> CollectDurabilityLossFromPreset(const State::PlayerInventoryState& playerInventoryState,
                                                           const Configuration::ItemRegistry& itemRegistry) {
    std::vector<DeathItemLoss> result;
    // Walks the enum by number, so it covers whatever lies between Head and Belt, both included.
    // Reordering PresetSlot changes which slots are checked.
    for (int index = static_cast<int>(PresetSlot::Head); index <= static_cast<int>(PresetSlot::Belt); ++index) {
        const auto slot = static_cast<PresetSlot>(index);
        const State::Slot item = State::GetPresetSlot(playerInventoryState, slot);
        if (!item || State::IsEmpty(*item)) {
            continue;
        }
        const float loss = Rules::CalculateDurabilityLoss(*item, itemRegistry.Get(item->Id), 1);
        if (loss == 0) {
            continue;
        }
        // Works on a copy, leaving the inventory state untouched. The entry holds what remains,
        // not what is taken: durability 40 with a loss of 10 is stored as 30.
        State::Item after = *item;
        after.Durability = item->Durability - loss;
        result.push_back({.IsLost = false, .SourceSlot = slot, .Item = after});
    }
    return result;
}

bool TryCollectItem(const State::Slot& item, std::unordered_map<Core::ItemId, int>& stackItems,
                    const std::vector<DeathItemLoss>& itemsToDelete, const Configuration::ItemRegistry& itemRegistry,
                    float loseItemPercent, bool /*shouldStack*/, DeathItemLoss& deathItemLoss) {
    deathItemLoss = {};
    if (!item || State::IsEmpty(*item)) {
        return false;
    }
    const Configuration::ItemType type = itemRegistry.Get(item->Id).Type;
    if (type != Configuration::ItemType::Resource && type != Configuration::ItemType::Consumable) {
        return false;
    }
    if (item->Count <= 1 || stackItems.contains(item->Id)) {
        return false;
    }
    // Records the index the new entry will have, so the caller must append it to the same list
    // straight after a true result. Otherwise later stacks would be added to the wrong entry.
    stackItems.emplace(item->Id, static_cast<int>(itemsToDelete.size()));
    State::Item share;
    share.Id = item->Id;
    share.Count = LostShare(item->Count, loseItemPercent);
    deathItemLoss = {.IsLost = true, .SourceSlot = PresetSlot::Backpack, .Item = share};
    return true;
}

std::vector<DeathItemLoss> CollectFromInventory(const State::PlayerInventoryState& playerInventoryState,
                                                const Configuration::ItemRegistry& itemRegistry, float loseItemPercent,
                                                bool shouldStack) {
    std::vector<DeathItemLoss> result;
    std::unordered_map<Core::ItemId, int> stackItems;
    for (const State::Slot& item : playerInventoryState.Pockets.Items) {
        // The lookup further down reads item->Id even when TryCollectItem refuses the slot, so
        // empty slots have to be skipped here.
        if (!item || State::IsEmpty(*item)) {
            continue;
        }
        DeathItemLoss loss;
        if (TryCollectItem(item, stackItems, result, itemRegistry, loseItemPercent, shouldStack, loss)) {
            result.push_back(loss);
            continue;
        }
        const auto stack = stackItems.find(item->Id);
        if (shouldStack && stack != stackItems.end()) {
            // Each stack is rounded down by itself before adding: two stacks of 5 at 0.5 give 2 +
            // 2 = 4, not the 5 that a joint stack of 10 would give.
            result[stack->second].Item.Count += LostShare(item->Count, loseItemPercent);
        }
    }
    return result;
}

int GetDestroyedItemsMask(const std::vector<PresetSlot>& slots) {
    int mask = 0;
    for (const PresetSlot slot : slots) {
        // Slot values 1 and 3 give 2 | 8 = 10. A repeated slot changes nothing, an empty list
        // gives 0, and the modulo keeps the shift within the 32 bits.
        mask |= 1 << (static_cast<int>(slot) % 32);
    }
    return mask;
}

} // namespace Orvane::Client::LifeCycle::DeadNotificationItemUtils

namespace Orvane::Client::LifeCycle {

void DeathItemLossPreviewUIComponent::OnCreate() {
    // Subscribed once, but the callback is read from currentState at the click, so a later state's
    // handler is the one called.
    infoButton->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
}

void DeathItemLossPreviewUIComponent::OnStateChanges() {
    // Copied because the container gives the same Preview to all its views, and each puts its own
    // item into it.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Preview;
    preview.Item = currentState.ItemLoss.Item;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
}

void DeathItemLossPreviewUIComponent::OnRender() {
    const DeathItemLoss& loss = currentState.ItemLoss;
    // Only a kept item that death wears down to zero or below is faded. Lost shares carry no
    // durability of their own, hence the IsLost test.
    const bool fades = loss.Item.Durability <= 0 && !loss.IsLost;
    itemCanvasGroup->SetAlpha(fades ? 0.5f : 1.0f);
    sourceSlotIcon->SetEnabled(loss.IsLost);
    if (loss.IsLost) {
        sourceSlotIcon->SetReference(loss.SourceSlot == State::PresetSlot::Backpack ? backpackSource : beltSource);
    }
}

void DeathItemLossPreviewsContainerUIComponent::OnStateChanges() {
    const UI::SharedList<DeathItemLoss>& losses = currentState.DurabilityLossItems;
    // Has to come before the loop, which indexes views up to the number of losses.
    GetOrCreateItemViews(losses.Count());
    for (int index = 0; index < losses.Count(); ++index) {
        UpdateComponent(views[index],
                        {.ItemLoss = losses[index], .OnClick = currentState.OnClick, .Preview = currentState.Preview});
    }
}

} // namespace Orvane::Client::LifeCycle
