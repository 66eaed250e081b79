/*
 * Checks how events change the player's preset, pockets, currency and storage states. Most tests
 * apply events directly to a state; the storage test dispatches them through a Store, where
 * container events are first wrapped by ToStorageEvent with the id of their element. Besides the
 * results, the tests check that a refused event leaves the currency state as it was.
 */
#include <gtest/gtest.h>

#include "core/store/store.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "support/state/test_container.h"

namespace Orvane::State {
namespace {

using PlayerStorageStateUtils::ToStorageEvent;
using Testing::Stack;

TEST(InventoryState, ReadsPresetAndBackpackSlots) {
    PlayerInventoryState state;
    EXPECT_EQ(GetPresetSlot(state, PresetSlot::Amulet), std::nullopt);
    // This puts a default Item with a count of zero into slot 4, which is already enough for
    // Weapon to answer true.
    PlayerPresetStateChangedEvent{.ContainerEvent = ItemMovedEvent{.SlotId = 4}}.ApplyTo(state);
    EXPECT_TRUE(HasAnyPresetItems(state, PresetSlot::Weapon));
    EXPECT_FALSE(HasAnyPresetItems(state, PresetSlotUtils::LastArmorSlot));

    // The backpack begins at slot 10: an item in slot 9 does not count, and it is still there when
    // slot 10 is filled.
    for (const std::uint16_t slot : {9, 10}) {
        PlayerPocketsStateChangedEvent{.ContainerEvent = ItemMovedEvent{{}, slot, Stack(1, 1)}}.ApplyTo(state);
        EXPECT_EQ(HasAnyItemsInBackpackSlots(state.Pockets.Items), slot == 10);
    }
}

TEST(CurrencyState, NeitherGoesBelowZeroNorWraps) {
    const Core::ItemId gold(1);
    const auto change = [&](int delta) { return PlayerCurrencyChangedEvent{.Id = gold, .Delta = delta}; };
    CurrencyState state;
    EXPECT_THROW(change(-1).ApplyTo(state), OverflowException);
    // A refused change must not leave an entry with a zero balance behind.
    EXPECT_FALSE(state.Currency.Contains(gold));
    change(INT_MAX).ApplyTo(state);
    change(INT_MAX).ApplyTo(state);
    // Twice INT_MAX is UINT32_MAX - 1, so one more would still fit and 2 is the smallest change
    // that would wrap.
    EXPECT_THROW(change(2).ApplyTo(state), OverflowException);
    EXPECT_EQ(state.Currency.At(gold), UINT32_MAX - 1);
}

// The backend applies the same event: a client that sends a gift's currency twice, or two clients of one player that
// each give the gift, give its currency once. An amount that would wrap gives nothing and marks nothing.
TEST(CurrencyState, AGiftsCurrencyIsGivenOnce) {
    const Core::ItemId gems(1);
    const Core::ItemId gold(2);
    const GiftCurrencyReceivedEvent welcome{.Gift = Core::GoodsPackConfigId(7), .Currency = {{gems, 20}, {gold, 5}}};
    CurrencyState state;
    welcome.ApplyTo(state);
    welcome.ApplyTo(state);
    EXPECT_EQ(state.Currency, (OrderedMap<Core::ItemId, std::uint32_t>{{gems, 20}, {gold, 5}}));
    EXPECT_EQ(state.ReceivedGifts, std::vector{Core::GoodsPackConfigId(7)});

    // The gold would fit, 5 + 1, but the gems would not, 20 + UINT32_MAX. Gold must still be 5
    // afterwards, so no part of a gift may be given when another part overflows.
    const GiftCurrencyReceivedEvent huge{.Gift = Core::GoodsPackConfigId(8),
                                         .Currency = {{gold, 1}, {gems, UINT32_MAX}}};
    EXPECT_THROW(huge.ApplyTo(state), OverflowException);
    EXPECT_EQ(state.Currency, (OrderedMap<Core::ItemId, std::uint32_t>{{gems, 20}, {gold, 5}}));
    EXPECT_FALSE(HasReceivedGiftCurrency(state, Core::GoodsPackConfigId(8)));
}

TEST(StorageState, AnElementGoesWithItsLastItem) {
    const auto store = MakeRef<Store>();
    const auto& elements = store->Get<PlayerStorageState>()->Elements;
    const PlayerStorageElementAddedEvent added{.Element = {.Id = 12, .Items = {Stack(1, 2), Stack(2, 1)}}};
    // The events of one dispatch are applied in order, so the second already finds element 12. An
    // item with a count of zero leaves its slot empty.
    store->Dispatch(added, ToStorageEvent(ItemMovedEvent{.SlotId = 1, .Item = Stack(2, 0)}, 12));
    EXPECT_EQ(elements.At(12).Items, (SlotList{Stack(1, 2), {}}));
    // The state has its own copy of the items; changing the element must not reach back into the
    // event.
    EXPECT_EQ(added.Element.Items[1], Stack(2, 1));

    EXPECT_THROW(store->Dispatch(added), ArgumentException);
    // Unlike the pockets, an element does not grow when an item is moved past its end.
    EXPECT_THROW(store->Dispatch(ToStorageEvent(ItemMovedEvent{.SlotId = 2}, 12)), ArgumentOutOfRangeException);
    EXPECT_THROW(store->Dispatch(ToStorageEvent(ItemDurabilityChangedEvent{}, 13)), KeyNotFoundException);
    // This fails while the event is being wrapped, before anything could be dispatched.
    EXPECT_THROW(ToStorageEvent(ItemFlagAddedEvent{}, 12), ArgumentOutOfRangeException);

    store->Dispatch(ToStorageEvent(ContainerCreatedEvent{.Items = {{}, Stack(3, 2)}}, 12));
    // The new contents replace the old ones, and the empty slot is dropped, which moves item 3 to
    // slot 0.
    EXPECT_EQ(elements.At(12).Items, SlotList{Stack(3, 2)});
    store->Dispatch(ToStorageEvent(ItemCountChangedEvent{.SlotId = 0, .Delta = -2}, 12));
    // With its last 2 items gone the whole element is removed, not kept as an empty one.
    EXPECT_EQ(elements.Count(), 0);
}

} // namespace
} // namespace Orvane::State
