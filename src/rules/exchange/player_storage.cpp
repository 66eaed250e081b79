/*
 * Moves the contents of storage containers to the player, with currencies going to the store and
 * other items to the inventory. The two OrCurrency functions check their references, open an
 * update on the kit and feed its slots to a Collection, which tracks the outcome and holds back
 * the currencies until Finish. The remaining functions work on an update context that the caller
 * has already opened, and move what fits.
 */
#include "rules/exchange/player_storage.h"

#include "rules/items/items_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules::PlayerStorageOperations {

using State::ContainerReference;

namespace {

bool IsKit(ContainerReference reference) {
    return reference.ContainerType == State::ContainerType::Storage;
}

// Empties slots of kits. The currencies are credited at the end, or when an error cuts the work short.
class Collection {
public:
    Collection(IPlayerContainers& containers, IStore& store, const Configuration::ItemRegistry& items)
        : containers(containers), items(items), credit([this, &store] { AddCurrency(store, currencies); }) {}

    void Take(State::IContainerUpdateContext& kit, std::uint16_t index) {
        const State::Slot item = GetSlot(kit, index);
        if (IsEmpty(item)) {
            return;
        }
        // Stays 0 for a currency, which is taken whole and has no space to run out of.
        std::uint32_t left = 0;
        if (Rules::IsCurrency(item, items)) {
            RemoveByIndex(kit, index, *item);
            currencies.push_back(ToCurrency(*item));
        } else {
            left = MoveItemToInventory(kit, index, item, containers);
        }
        // Both flags can be set by one stack: if 4 of 10 do not fit, 6 were moved and 4 were left,
        // which makes the outcome Partial.
        hasMovedAny |= left < item->Count;
        hasLeftAny |= left > 0;
    }

    // Belongs after the last Take. Success also covers the case where there was nothing to take,
    // which HasMovedAny tells apart.
    PlayerStorageMoveStatus Finish() {
        credit.Close();
        return hasLeftAny ? PlayerStorageMoveStatus::Partial : PlayerStorageMoveStatus::Success;
    }

    bool HasMovedAny() const { return hasMovedAny; }

private:
    IPlayerContainers& containers;
    const Configuration::ItemRegistry& items;
    std::vector<Configuration::CurrencyItem> currencies;
    bool hasMovedAny = false;
    bool hasLeftAny = false;
    // Declared last and so destroyed first, while the currencies it credits still exist.
    ClosingScope<> credit;
};

} // namespace

PlayerStorageMoveStatus MoveItemToInventoryOrCurrency(IPlayerContainers& containers, IStore& store,
                                                      State::SlotReference slotReference,
                                                      const Configuration::ItemRegistry& items) {
    if (!IsKit(slotReference.Container) || IsEmpty(TryGetItem(containers, slotReference))) {
        return PlayerStorageMoveStatus::Failure;
    }
    const auto kit = containers.GetContainer(slotReference.Container);
    // Opened before the collection, so that on an error the collection is destroyed first and the
    // currencies are credited before the update closes, as on the normal path.
    ClosingScope update = kit->DispatchOnClose();
    Collection collection(containers, store, items);
    collection.Take(*kit, slotReference.SlotId);
    const PlayerStorageMoveStatus status = collection.Finish();
    update.Close();
    return status;
}

PlayerStorageMoveStatus MoveItemsToInventoryOrCurrency(IPlayerContainers& containers, IStore& store,
                                                       std::span<const ContainerReference> containerReferences,
                                                       const Configuration::ItemRegistry& items) {
    // Tested for the whole list up front, so one wrong reference refuses the request before any
    // kit is touched.
    if (!std::ranges::all_of(containerReferences, IsKit)) {
        return PlayerStorageMoveStatus::Failure;
    }
    // One collection spans all kits: the currencies are credited together at the end, and the
    // status covers the whole request.
    Collection collection(containers, store, items);
    for (const ContainerReference reference : containerReferences) {
        const auto kit = containers.GetContainer(reference);
        ClosingScope update = kit->DispatchOnClose();
        for (std::uint16_t index = 0; index < kit->MaxSlots(); ++index) {
            collection.Take(*kit, index);
        }
        update.Close();
    }
    const PlayerStorageMoveStatus status = collection.Finish();
    // An empty list or kits without contents end up here as Failure.
    return collection.HasMovedAny() ? status : PlayerStorageMoveStatus::Failure;
}

bool IsCurrency(State::IContainerUpdateContext& context, std::uint16_t index,
                const Configuration::ItemRegistry& items) {
    // Qualified because this function's own name hides the one in Rules.
    return Rules::IsCurrency(GetSlot(context, index), items);
}

std::uint32_t MoveItemToInventory(State::IContainerUpdateContext& source, int itemIndex, State::Slot slot,
                                  IPlayerContainers& containers) {
    if (IsEmpty(slot)) {
        return 0;
    }
    const std::uint32_t count = slot->Count;
    // Routing comes first, since it tells how much found a place. With 10 units and 4 left over, 6
    // are removed and 4 stay in the source; a full inventory removes none.
    const std::uint32_t left = RouteToInventory(containers, *slot);
    RemoveByIndex(source, static_cast<std::uint16_t>(itemIndex), count - left);
    return left;
}

bool MoveItemToInventory(State::IContainerUpdateContext& source, int itemIndex, IPlayerContainers& containers) {
    const State::Slot slot = GetSlot(source, static_cast<std::uint16_t>(itemIndex));
    // An empty slot leaves nothing behind and so counts as moved.
    return MoveItemToInventory(source, itemIndex, slot, containers) == 0;
}

bool MoveAllItemsToInventory(State::IContainerUpdateContext& source, IPlayerContainers& containers) {
    bool hasMovedAll = true;
    for (int index = 0; index < source.MaxSlots(); ++index) {
        // The move runs even after an earlier failure, because &= does not short-circuit; a stack
        // that does not fit does not hold up the later slots.
        hasMovedAll &= MoveItemToInventory(source, index, containers);
    }
    return hasMovedAll;
}

} // namespace Orvane::Rules::PlayerStorageOperations
