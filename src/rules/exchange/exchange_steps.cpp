/*
 * Tests whether a price can be paid, puts a changed item back into its slot, and hands out what an
 * exchange yields. CheckPrice answers with a status and spends nothing, so a rule can refuse on it
 * first. Delivery has two layers: the overload with a registry pays currencies into the store and
 * passes the rest to the one that routes into containers.
 */
#include "rules/exchange/exchange_steps.h"

#include "rules/items/items_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/slot_editor.h"

namespace Orvane::Rules::ExchangeSteps {

ExchangeStatus CheckPrice(IPlayerItemIndex& index, const Configuration::CurrencyItem& currency,
                          std::span<const Configuration::ItemPrice> resources) {
    if (!IsEnoughCurrency(index, currency)) {
        return ExchangeStatus::NoCurrency;
    }
    return IsEnoughItems(index, resources, 1) ? ExchangeStatus::Success : ExchangeStatus::NoResources;
}

ExchangeStatus CheckPrice(IPlayerItemIndex& index, const Configuration::CurrencyItem& currency,
                          const Configuration::ItemPrice& resource) {
    return CheckPrice(index, currency, {&resource, 1});
}

void WriteBack(IPlayerContainers& containers, State::SlotReference reference, const State::Item& item) {
    const auto context = containers.GetContainer(reference.Container);
    // Capacity is asked for the item's own id and compared with its full count. When it falls
    // short, the editor places the item without this test.
    if (context->GetSlotCapacity(reference.SlotId, item.Id) >= item.Count) {
        ReplaceSlotItem(*context, reference.SlotId, item);
    } else {
        State::SlotEditor(*context).Place(reference.SlotId, item);
    }
    context->Dispatch();
}

bool Deliver(IPlayerContainers& containers, const State::ItemList& items) {
    return RouteToInventoryOrStorage(containers, items, 0, "", "").HasFitInInventory();
}

bool Deliver(IPlayerContainers& containers, IStore& store, const Configuration::ItemRegistry& registry,
             const State::ItemList& items) {
    State::ItemList others;
    for (const State::Item& item : items) {
        if (IsCurrency(item, registry)) {
            AddCurrency(store, item.Id, item.Count);
        } else {
            others.push_back(item);
        }
    }
    // The answer speaks of these items alone; currency has no bearing on it.
    return Deliver(containers, others);
}

} // namespace Orvane::Rules::ExchangeSteps
