#pragma once

#include "state/containers/container_reference.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// What the player has picked on an item screen: a copy of the item, and where it lies. Nothing is picked while the item
// is empty.
struct TargetItem {
    State::Item Item;
    State::SlotReference Reference;

    static TargetItem Slot(const State::Item& item, State::SlotReference reference) { return {item, reference}; }
    // An amount out of all that the player has, rather than the content of one slot.
    static TargetItem Stack(const State::Item& item) { return {item, {}}; }

    bool IsStack() const { return Reference.Container.ContainerType == State::ContainerType::None; }
    bool IsEquipped() const { return Reference.Container.ContainerType == State::ContainerType::Preset; }

    // Still true after the item has gained a level or been worn down.
    bool IsSameReference(const TargetItem& other) const {
        return Reference == other.Reference && Item.Id == other.Item.Id;
    }

    // Whether the slot's content now is still the picked item, unlocked: the same id, rank and rarity. A request names
    // only the slot, so a choice that outlived a change of the player's items would act on whatever lies there.
    bool IsStillIn(const State::Slot& now) const {
        return now && now->Id == Item.Id && now->Rank == Item.Rank && now->Rarity == Item.Rarity &&
               !State::IsLocked(now);
    }

    bool operator==(const TargetItem&) const = default;
};

} // namespace Orvane::Rules
