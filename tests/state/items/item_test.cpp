/*
 * Checks a single Item: its notions of empty, equal and same type, the flags that lock modifiers,
 * its text form, durability comparison, and its JSON and binary forms. FullItem, with a value in
 * almost every field, is the sample for the round trips, which must give back an equal item.
 */
#include <gtest/gtest.h>

#include "core/network/core_codecs.h"
#include "platform/base/json/json.h"
#include "state/items/durability_utils.h"
#include "state/items/item.h"
#include "state/items/item_codecs.h"
#include "support/relay/wire.h"
#include "support/state/test_container.h"

namespace Orvane::State {
namespace {

using Testing::Stack;

Item FullItem() {
    // Values that a narrower or signed type, or a shortened number, would spoil: a negative id, a
    // count above INT32_MAX, the largest 16-bit rank, a rarity above 255, and fractions that a
    // float cannot hold exactly.
    Item item{Core::ItemId(-7), 4'000'000'000, 65535, 300, 0.1f, 0.3f, {}, ItemFlags{3}};
    for (int index = 0; index < MaxModifiers; ++index) {
        item.Modifiers[index] = {Core::ItemModifierId(index + 1), static_cast<float>(index) / 7};
    }
    return item;
}

TEST(Items, EmptinessTypeAndEqualityAreThreeQuestions) {
    // The id decides: id 0 is empty whatever its count, and an item with a count of zero is not
    // empty.
    EXPECT_TRUE(IsEmpty(Stack(0, 5)));
    EXPECT_NE(Stack(0, 5), Item{});
    EXPECT_FALSE(IsEmpty(Slot(Stack(1, 0))));

    const Item worn = WithDurability(Stack(1, 2), NAN);
    // NaN does not equal itself as a float, so item equality cannot rest on a plain comparison of
    // the durability.
    EXPECT_EQ(worn, worn);
    EXPECT_NE(worn, Stack(1, 2));
    // Same type means equal id and rank; count and durability do not matter. Two empty slots are
    // not of the same type.
    EXPECT_TRUE(IsSameType(worn, Stack(1, 9)));
    EXPECT_FALSE(IsSameType(worn, Stack(1, 2, 1)));
    EXPECT_FALSE(IsSameType(Slot(), Slot()));
}

TEST(Items, TheFirstRerollBitNamesTheLockedModifier) {
    Item item{.Flags = ItemFlags::Lock};
    // The lock of the item itself is not a modifier flag and must not be taken for one.
    EXPECT_EQ(TryGetLockedModifierIndex(item), std::nullopt);
    SetModifierLocked(item, 5, true);
    SetModifierLocked(item, 1, true);
    // Both 1 and 5 are locked, and the lowest index wins.
    EXPECT_EQ(TryGetLockedModifierIndex(item), 1);
    SetModifierLocked(item, 1, false);
    // 65 is 1 for the item lock plus 64 for modifier 5. The flag of a modifier is 1 shifted left
    // by its index plus one, so modifier 1 has 4.
    EXPECT_EQ(item.Flags, ItemFlags{65});
    EXPECT_THROW(GetModifierFlag(6), ArgumentOutOfRangeException);
    EXPECT_THROW(item.Modifiers[-1], ArgumentOutOfRangeException);
}

TEST(Items, Print) {
    // Flags 5 are 1 + 4, the lock and modifier 1. The six modifiers are joined by single spaces
    // and an unused one prints nothing, hence the five spaces before the bracket.
    Item item{Core::ItemId(7), 3, 2, 100, 0.256f, 0.5f, {{Core::ItemModifierId(12), 0.5f}}, ItemFlags{5}};
    EXPECT_EQ(item.ToString(),
              "[#7 x3 lv2 0.26xp Rarity: 100 Durability: 0.5 Flags: Lock, Modifier1Reroll Modifiers:12x0.50     ]");
    EXPECT_EQ(Item{}.ToString(), "[#0 x0 lv0 0xp Rarity: 0 Durability: 0 Flags: 0 Modifiers:     ]");
}

TEST(Items, DurabilityComparesWithATolerance) {
    // A difference of 0.0009 counts as equal and one of 0.002 does not.
    EXPECT_FALSE(DurabilityUtils::Less(0.5f, 0.5009f));
    EXPECT_TRUE(DurabilityUtils::LessOrEqual(0.5009f, 0.5f));
    EXPECT_TRUE(DurabilityUtils::Greater(0.502f, 0.5f));
    // 0.125 lies exactly halfway between two hundredths and goes to the even one, 0.12.
    EXPECT_EQ(DurabilityUtils::Round(0.125f), 0.12f);
}

TEST(ItemJson, LeavesOutWhatIsZero) {
    const Item item{Core::ItemId(7), 3, 0, 2, 0, 0.5f, {{Core::ItemModifierId(12), 0.25f}}};
    EXPECT_EQ(ToJson(item), R"({"Id":7,"Count":3,"Rarity":2,"Durability":0.5,)"
                            R"("Modifiers":{"Modifier0":{"Id":12,"NormalizedValue":0.25}}})");
    // An empty slot is written as null and an item with nothing set as {}, so the two stay
    // distinct. Negative zero is left out like zero.
    EXPECT_EQ(ToJson(SlotList{{}, Item{.Durability = -0.0f}}), "[null,{}]");
    EXPECT_EQ(FromJson<Item>(ToJson(FullItem())), FullItem());
}

TEST(ItemJson, ReadsMembersInAnyOrder) {
    EXPECT_EQ(FromJson<Item>(R"({"Count":5,"Id":3})"), Stack(3, 5));
    EXPECT_EQ(FromJson<Item>(R"({"Rarity":300,"Rank":2,"Id":1,"Count":1})"),
              (Item{.Id = Core::ItemId(1), .Count = 1, .Rank = 2, .Rarity = 300}));
    Item modified;
    modified.Modifiers[0] = {.Id = Core::ItemModifierId(3), .NormalizedValue = 0};
    modified.Modifiers[1] = {.Id = Core::ItemModifierId(4), .NormalizedValue = 0.5f};
    // The name gives the index, not the position, so Modifier1 may come first as long as Modifier0
    // is present too. A missing NormalizedValue reads as 0.
    EXPECT_EQ(FromJson<Item>(R"({"Modifiers":{"Modifier1":{"NormalizedValue":0.5,"Id":4},"Modifier0":{"Id":3}}})"),
              modified);
}

TEST(ItemJson, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[]{
        {"null", "Item does not start with a curly bracer"},
        {R"({"Modifiers":[]})", "Item 'Modifiers' property does not start with a curly bracer"},
        {R"({"Modifiers":{"Modifier1":{}}})", "Expected Modifier0 but got Modifier1"},
        {R"({"Modifiers":{"Modifier0":1}})", "Item Modifier0 does not start with a curly bracer"},
        {R"({"Id":1,"Rarty":300})", "Item has no member 'Rarty'"},
        {R"({"Modifiers":{"Modifier0":{"Value":1}}})", "Item Modifier0 has no member 'Value'"},
        {R"({"Modifiers":{"Modifier0":{},"Modifier9":{}}})", "Item 'Modifiers' property has no member 'Modifier9'"},
        {R"({"Rank":65536})", "The number 65536 does not fit at $.Rank"}};
    for (const auto& [json, message] : cases) {
        try {
            FromJson<Item>(json);
            // Reached only if the text was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << json;
        } catch (const JsonException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST(ItemCodecs, ModifiersTravelAsSixPairs) {
    Core::RegisterCoreCodecs();
    RegisterItemCodecs();
    // Both registrations have to come before Build, so that the registry it returns knows the
    // codecs for items and their parts.
    const auto codecs = Relay::CodecRegistryBuilder::Build();
    const std::string hex = Testing::Encoded(*codecs, FullItem().Modifiers);
    // The first pair is id 1 in four bytes, highest first, and the value 0 in four more; the next
    // pair starts with id 2.
    EXPECT_TRUE(hex.starts_with("00 00 00 01 00 00 00 00 00 00 00 02")) << hex;
    EXPECT_EQ(Testing::Decoded<Modifiers>(*codecs, hex), FullItem().Modifiers);
}

} // namespace
} // namespace Orvane::State
