#pragma once

#include "configuration/core/currency_item.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/object.h"
#include "state/containers/container_reference.h"
#include "state/items/item.h"

namespace Orvane::State {
struct CurrencyState;
}

namespace Orvane::Rules {

// Where the player keeps one kind of item, of whatever rank and rarity.
struct PlayerItemIndex {
    std::uint32_t TotalAmount = 0;
    std::vector<State::SlotReference> References; // in the order they were indexed, and are spent in
};

using ItemIndexMap = OrderedMap<Core::ItemId, PlayerItemIndex>;

// Its owner clears and refills it after every change of the containers.
class PlayerItemsIndex {
public:
    void Add(State::ContainerType type, std::int64_t id, const State::SlotList& items);
    void Clear();

    const ItemIndexMap& Values() const { return values; }

private:
    void Add(const State::Item& item, State::SlotReference reference);

    ItemIndexMap values;
    // The emptied lists of earlier builds, kept for their memory.
    std::vector<std::vector<State::SlotReference>> pool;
};

class IPlayerItemIndex : public virtual Object {
public:
    // Current with the containers, and good until they change.
    virtual const ItemIndexMap& GetAllItems() = 0;
    virtual std::uint32_t GetCurrencyCount(Core::ItemId id) = 0;
};

inline namespace PlayerItemIndexExtensions {

// Null when the player has none.
const PlayerItemIndex* TryFindItem(IPlayerItemIndex& index, Core::ItemId id);
std::uint32_t GetItemCount(IPlayerItemIndex& index, Core::ItemId id);

bool IsEnoughItems(IPlayerItemIndex& index, Core::ItemId id, std::uint32_t count);
bool IsEnoughItems(IPlayerItemIndex& index, const Configuration::ItemPrice& requiredItem);
// Each price is checked by itself, also when two name the same item.
bool IsEnoughItems(IPlayerItemIndex& index, std::span<const Configuration::ItemPrice> requiredItems,
                   std::uint32_t times);

bool IsEnoughCurrency(IPlayerItemIndex& index, const Configuration::CurrencyItem& cost);
// An entrance fee names a currency or an item: the purse and the containers together are counted.
bool HoldsTheFee(IPlayerItemIndex& index, Core::ItemId id, std::uint32_t count);
bool IsEnoughCurrency(const State::CurrencyState& state, const Configuration::CurrencyItem& price);

constexpr Configuration::CurrencyItem ToCurrency(const State::Item& source) {
    return {source.Id, source.Count};
}

} // namespace PlayerItemIndexExtensions

} // namespace Orvane::Rules
