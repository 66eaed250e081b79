/*
 * Works out the store events for a loss of durability: items in the preset slots lose durability
 * or break, and stacks in the pockets shrink by a configured share. The inventory is only read;
 * the events and the broken items go back to the caller in one result. Preset events come first,
 * slot by slot, followed by those of the pockets.
 */
#include "rules/durability/durability_service.h"

#include "platform/base/math/scalar.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/item_modifier_utils.h"

namespace Orvane::Rules {

using Configuration::ItemType;
using State::PresetSlot;

namespace {

StoreEvent GetDurabilityChangeEvent(PresetSlot slot, float delta) {
    const State::ItemDurabilityChangedEvent change{.SlotId = SlotIdOf(slot), .Delta = delta};
    return State::PlayerPresetStateChangedEvent{.ContainerEvent = change};
}

StoreEvent GetRemovePocketsEvent(std::uint16_t slotId, int delta) {
    const State::ItemCountChangedEvent change{.SlotId = slotId, .Delta = delta};
    return State::PlayerPocketsStateChangedEvent{.ContainerEvent = change};
}

// A stack of one is spared, so the pocket loss does not take a player's only piece.
bool IsLastItem(const State::Item& item) {
    return item.Count < 2;
}

} // namespace

DurabilityService::DurabilityService(Ref<Configuration::ItemRegistry> itemRegistry,
                                     const DurabilityConfigRegistry& config,
                                     Ref<ItemModifierElementalRegistry> itemModifierElementalRegistry)
    : itemRegistry(std::move(itemRegistry)),
      itemModifierElementalRegistry(std::move(itemModifierElementalRegistry)),
      loseItemCountPercent(config.GetSingleton().LoseItemCountPercent) {}

DurabilityChangeResult DurabilityService::GetLoseDurabilityEvents(const State::PlayerInventoryState& inventory) const {
    DurabilityChangeResult result;
    // Returning here also skips the pockets, so without preset items no stack shrinks either.
    if (!HasAnyPresetItems(inventory, PresetSlot::Belt)) {
        return result;
    }
    // Visits the slots by number from 0 up to and including Belt; a slot numbered above Belt keeps
    // its durability.
    for (std::uint16_t slotId = 0; slotId <= SlotIdOf(PresetSlot::Belt); ++slotId) {
        const auto slot = static_cast<PresetSlot>(slotId);
        if (const State::Slot item = GetPresetSlot(inventory, slot); !IsEmpty(item)) {
            LoseSegment(slot, *item, result);
        }
    }
    std::ranges::move(GetLosePartItemsFromInventoryEvents(inventory), std::back_inserter(result.ChangeEvents));
    return result;
}

void DurabilityService::LoseSegment(PresetSlot slot, const State::Item& item, DurabilityChangeResult& result) const {
    const Configuration::ItemEntry& definition = itemRegistry->Get(item.Id);
    const float loss = CalculateDurabilityLoss(item, definition, 1);
    if (loss == 0) {
        return;
    }
    // The outcome is tried before any event is built, because a break needs other events than a
    // plain loss.
    if (!IsBroken(WithDurability(item, item.Durability - loss), definition)) {
        result.ChangeEvents.push_back(GetDurabilityChangeEvent(slot, -loss));
        return;
    }
    if (slot == PresetSlot::Weapon || slot == PresetSlot::Weapon2) {
        // The event carries its own copy of the item, so removing the modifiers there leaves the
        // original intact for BrokenItems.
        State::ItemMovedEvent stripped{.SlotId = SlotIdOf(slot), .Item = item};
        ItemModifierUtils::RemoveModifiers(stripped.Item, *itemModifierElementalRegistry);
        result.ChangeEvents.push_back(State::PlayerPresetStateChangedEvent{.ContainerEvent = stripped});
    }
    // Takes what is left instead of the full loss: with 5 left and a loss of 20 the delta is -5,
    // so durability ends at zero and not below.
    result.ChangeEvents.push_back(GetDurabilityChangeEvent(slot, -item.Durability));
    result.BrokenItems.push_back(item);
}

StoreEvents DurabilityService::GetLosePartItemsFromInventoryEvents(const State::PlayerInventoryState& inventory) const {
    StoreEvents events;
    for (std::uint16_t slotId = 0; slotId < inventory.Pockets.Items.size(); ++slotId) {
        const State::Slot& item = inventory.Pockets.Items[slotId];
        if (IsEmpty(item) || IsLastItem(*item)) {
            continue;
        }
        if (const ItemType type = itemRegistry->Get(item->Id).Type;
            type == ItemType::Consumable || type == ItemType::Resource) {
            // The setting is used as a fraction, not as a number out of 100, and the product is
            // rounded down. At 0.1 a stack of 25 loses 2, while a stack of 9 loses 0 and still
            // gets an event with a delta of 0.
            const int lost = FloorToInt(loseItemCountPercent * static_cast<float>(item->Count));
            events.push_back(GetRemovePocketsEvent(slotId, -lost));
        }
    }
    return events;
}

} // namespace Orvane::Rules
