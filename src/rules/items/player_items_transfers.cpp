/*
 * Moves items and currency out of and into the player's possession. Spending follows the slot
 * references of the index, removes from working copies, and dispatches the touched containers once
 * all prices have been taken. Receiving tries the preset and the pockets and sends the rest to a
 * storage element. Currency does not pass through containers: it changes by events sent to the
 * store.
 */
#include "rules/items/player_items_transfers.h"

#include "core/store/store.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Rules {
namespace {

using Configuration::CurrencyItem;
using Configuration::ItemPrice;
using State::IStoreContainerUpdateContext;

// One payment, over as many containers as it takes. Each is opened once, when it is first touched.
class Payment {
public:
    Payment(IPlayerContainers& containers, IPlayerItemIndex& index) : containers(containers), index(index) {}

    // Nothing may be dispatched while this loop runs, since the owner refills the index after a
    // container change and `entry` points into it. To take 7 from slots of 5 and 4, it takes 5,
    // then 2, and leaves 2 in the second slot.
    void Take(Core::ItemId id, std::uint32_t amount) {
        const PlayerItemIndex* entry = TryFindItem(index, id);
        if (!entry) {
            return;
        }
        for (const State::SlotReference& reference : entry->References) {
            // Checked before opening, so an amount of 0 touches no container and leads to no
            // dispatch.
            if (amount == 0) {
                return;
            }
            // Read from the working copy, since an earlier price may have drained the slot.
            IStoreContainerUpdateContext& context = Open(reference.Container);
            if (const State::Slot held = GetSlot(context, reference.SlotId)) {
                const std::uint32_t taken = std::min(held->Count, amount);
                RemoveByIndex(context, reference.SlotId, taken);
                amount -= taken;
            }
        }
    }

    std::vector<Ref<IStoreContainerUpdateContext>> Contexts() const { return opened.Values(); }

private:
    // GetContainer gives a fresh working copy, so asking twice for one container would lose what
    // an earlier price removed. The context is kept and reused instead.
    IStoreContainerUpdateContext& Open(State::ContainerReference reference) {
        const auto* context = opened.Find(reference);
        return context ? **context : *opened.Add(reference, containers.GetContainer(reference));
    }

    IPlayerContainers& containers;
    IPlayerItemIndex& index;
    OrderedMap<State::ContainerReference, Ref<IStoreContainerUpdateContext>> opened;
};

} // namespace

inline namespace PlayerItemsSpendExtensions {

void Spend(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, const CurrencyItem& currency,
           const ItemPrice& itemPrice) {
    // SpendCurrency dispatches even for 0, so the check is made here. The item side needs none, as
    // Take stops at once.
    if (currency.Count != 0) {
        SpendCurrency(store, currency);
    }
    SpendItem(containers, index, itemPrice);
}

void SpendCurrency(IStore& store, const CurrencyItem& item) {
    // Converted to a signed number before it is negated, so a count of 5 becomes a Delta of -5.
    store.Dispatch(State::PlayerCurrencyChangedEvent{.Id = item.Id, .Delta = -static_cast<int>(item.Count)});
}

void SpendItem(IPlayerContainers& containers, IPlayerItemIndex& index, Core::ItemId id, std::uint32_t amount) {
    SpendItem(containers, index, ItemPrice{id, amount});
}

void SpendItem(IPlayerContainers& containers, IPlayerItemIndex& index, const ItemPrice& itemPrice) {
    SpendItems(containers, index, {&itemPrice, 1}, 1);
}

void SpendItems(IPlayerContainers& containers, IPlayerItemIndex& index, std::span<const ItemPrice> requiredItems,
                std::uint32_t iterations) {
    // The whole payment is worked out before the first dispatch, and a container that served
    // several prices is dispatched once.
    for (const auto& context : SpendItemsFromContainers(containers, index, requiredItems, iterations)) {
        context->Dispatch();
    }
}

std::vector<Ref<IStoreContainerUpdateContext>> SpendItemsFromContainers(IPlayerContainers& containers,
                                                                        IPlayerItemIndex& index,
                                                                        std::span<const ItemPrice> requiredItems,
                                                                        std::uint32_t iterations) {
    // One Payment for all prices, so two prices for the same item draw on the same working copies.
    // The contexts returned outlive it.
    Payment payment(containers, index);
    for (const ItemPrice& price : requiredItems) {
        payment.Take(price.Id, price.Count * iterations);
    }
    return payment.Contexts();
}

} // namespace PlayerItemsSpendExtensions

inline namespace PlayerItemRouterExtensions {

std::uint32_t RouteToInventory(IPlayerContainers& containers, State::Item& item) {
    const auto preset = GetPresetContainer(containers);
    ClosingScope presetUpdate = preset->DispatchOnClose();
    const auto pockets = GetPocketsContainer(containers);
    ClosingScope pocketsUpdate = pockets->DispatchOnClose();
    // The first pass only tops up stacks in both containers, the second also uses empty slots.
    // AddItem gives back what is left, which feeds the next call: of 10 items, room for 3 in a
    // preset stack and 2 in a pockets stack leaves 5 for the second pass.
    for (const bool fillEmptySlots : {false, true}) {
        item.Count = AddItem(*preset, item, fillEmptySlots);
        item.Count = AddItem(*pockets, item, fillEmptySlots);
    }
    pocketsUpdate.Close();
    presetUpdate.Close();
    return item.Count;
}

RouteResult RouteToInventoryOrStorage(IPlayerContainers& containers, const State::ItemList& newItems, int labelId,
                                      const std::string& label, const std::string& iconGuid) {
    RouteResult result;
    // Taken by copy, because RouteToInventory lowers the count. If 7 of 10 fit, the copy that goes
    // to storage holds 3. Each item is routed and closed before the next one opens the containers.
    for (State::Item item : newItems) {
        if (RouteToInventory(containers, item) > 0) {
            result.SentToStorage.push_back(item);
        }
    }
    // Without this check an empty storage element would be created when everything fits.
    if (!result.HasFitInInventory()) {
        containers.CreateStorageElement(result.SentToStorage, labelId, label, iconGuid);
    }
    return result;
}

void AddCurrency(IStore& store, Core::ItemId id, std::uint32_t amount) {
    store.Dispatch(State::PlayerCurrencyChangedEvent{.Id = id, .Delta = static_cast<int>(amount)});
}

void AddCurrency(IStore& store, std::span<const CurrencyItem> items) {
    OrderedMap<Core::ItemId, std::uint32_t> sums;
    for (const CurrencyItem& item : items) {
        // Amounts for the same currency are summed first: 5 of one, 2 of another and 3 more of the
        // first give two events, of 8 and 2.
        sums[item.Id] += item.Count;
    }
    for (const auto& [id, sum] : sums) {
        AddCurrency(store, id, sum);
    }
}

} // namespace PlayerItemRouterExtensions

} // namespace Orvane::Rules
