/*
 * Orders items by a chain of keys in which the first difference decides: tier, rarity, type,
 * valuation, rank, place within the type, fraction, id, count and durability. Tier, valuation,
 * type and fraction come from registries, rank, rarity and count from the item itself. A sorting
 * entry can make an item sort as another type, which also switches off the comparison within the
 * type.
 */
#include "rules/inventory/item_comparer.h"

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Rules {

using Configuration::ItemEntry;
using Configuration::ItemType;

namespace {

// Place of types missing from the tables below; it must stay above every place the tables give.
constexpr int LastPlace = 99;
// These two name the `isInverted` argument of Compare: false puts the smaller value first, true
// the larger.
constexpr bool LowerFirst = false;
constexpr bool HigherFirst = true;

// An empty std::function tests as false, and then the default order gives the places.
template <class T>
int CompareByOrder(const T& first, const T& second, const ItemComparer::CustomOrder<T>& custom, auto defaultOrder,
                   bool isInverted) {
    return custom ? ItemComparer::Compare(custom(first), custom(second), isInverted)
                  : ItemComparer::Compare(defaultOrder(first), defaultOrder(second), isInverted);
}

ItemType GetSortingType(const ItemEntry& entry, const ItemSortingEntry& sorting) {
    return sorting.OverrideItemType ? sorting.ItemType : entry.Type;
}

} // namespace

ItemComparer::ItemComparer(Ref<Configuration::ItemRegistry> items, Ref<ItemSortingRegistry> sorting,
                           Ref<ArmorRegistry> armors, Ref<WeaponRegistry> weapons,
                           Ref<Configuration::FractionRegistry> fractions)
    : items(std::move(items)),
      sorting(std::move(sorting)),
      armors(std::move(armors)),
      weapons(std::move(weapons)),
      fractions(std::move(fractions)) {}

// Only a negative result counts as less, so items that compare as 0 keep their relative order.
void ItemComparer::SortItems(State::ItemList& list, bool invertTier) const {
    StableSort(list, [&](const State::Item& a, const State::Item& b) { return CompareItems(a, b, invertTier) < 0; });
}

int ItemComparer::CompareItems(const State::Item& item1, const State::Item& item2, bool invertTier) const {
    // Kept as a function because the keys in the list below are all computed before the loop looks
    // at the first. Durability is worked out only when every other key is equal.
    const auto durabilityOf = [&](const State::Item& item) { return CalculateDurability(item, items->Get(item.Id)); };
    for (const int order : {
             CompareItems(item1.Id, item2.Id, item1.Rank, item2.Rank, item1.Rarity, item2.Rarity, invertTier),
             CompareItemIds(item1, item2),
             CompareItemCount(item1.Count, item2.Count, HigherFirst),
         }) {
        if (order != 0) {
            return order;
        }
    }
    return CompareItemDurability(durabilityOf(item1), durabilityOf(item2), HigherFirst);
}

int ItemComparer::CompareItems(Core::ItemId itemId1, Core::ItemId itemId2, std::uint16_t itemRank1,
                               std::uint16_t itemRank2, std::uint16_t itemRarity1, std::uint16_t itemRarity2,
                               bool invertTier) const {
    const ItemEntry& entry1 = items->Get(itemId1);
    const ItemEntry& entry2 = items->Get(itemId2);
    const ItemSortingEntry& sorting1 = sorting->GetOrDefault(itemId1);
    const ItemSortingEntry& sorting2 = sorting->GetOrDefault(itemId2);
    for (const int order : {
             // Tiers 2 and 4 compare as -1, so tier 2 comes first; with `invertTier` the result is
             // 1 and tier 4 does.
             CompareItemTiers(entry1.Tier, entry2.Tier, invertTier),
             CompareRarities(itemRarity1, itemRarity2, HigherFirst),
             CompareItemTypes(GetSortingType(entry1, sorting1), GetSortingType(entry2, sorting2), {}, LowerFirst),
             CompareItemValuation(sorting1.Valuation, sorting2.Valuation, HigherFirst),
             CompareItemRank(itemRank1, itemRank2, HigherFirst),
         }) {
        if (order != 0) {
            return order;
        }
    }
    // Without overrides, reaching this point with armor or a weapon means both items are of that
    // type, so both ids can be looked up in its registry. An overridden item may only pose as
    // armor. Skipping it costs transitivity: let armor A precede B by slot, and let the fraction
    // orders be B 1, overridden C 2, A 3. Then A precedes B, B precedes C, and C precedes A.
    if (!sorting1.OverrideItemType && !sorting2.OverrideItemType) {
        if (const int order = CompareWithinType(entry1.Type, itemId1, itemId2); order != 0) {
            return order;
        }
    }
    return CompareFractionTypes(FractionOrder(entry1.Fraction), FractionOrder(entry2.Fraction), LowerFirst);
}

// An item of no fraction, as ore and potions are, sorts with the fractions of order 0.
int ItemComparer::FractionOrder(Core::FractionId fraction) const {
    const auto* entry = fractions->TryGet(fraction);
    return entry ? entry->SortingOrder : 0;
}

// Armor and weapons share their id numbers with the items, so an item's id value is also its key
// in these registries. Other types have no finer order and give 0.
int ItemComparer::CompareWithinType(ItemType type, Core::ItemId itemId1, Core::ItemId itemId2) const {
    switch (type) {
    case ItemType::Armor:
        return CompareArmorItems(armors->Get(Core::ArmorId(itemId1.Value)), armors->Get(Core::ArmorId(itemId2.Value)),
                                 {}, LowerFirst);
    case ItemType::Weapon:
        return CompareWeaponItems(weapons->Get(Core::WeaponId(itemId1.Value)),
                                  weapons->Get(Core::WeaponId(itemId2.Value)), {}, LowerFirst);
    default:
        return 0;
    }
}

// Separates different items that tie on all sorting keys, so count and durability are compared
// only between items of one id.
int ItemComparer::CompareItemIds(const State::Item& item1, const State::Item& item2) {
    return Compare(item1.Id.Value, item2.Id.Value, LowerFirst);
}

// Two different types can still give 0, when both are missing from the default table and share
// LastPlace.
int ItemComparer::CompareItemTypes(ItemType itemType1, ItemType itemType2, const CustomOrder<ItemType>& order,
                                   bool isInverted) {
    return itemType1 == itemType2
               ? 0
               : CompareByOrder(itemType1, itemType2, order, GetDefaultItemTypeSortingOrder, isInverted);
}

int ItemComparer::CompareWeaponItems(const WeaponEntry& weapon1, const WeaponEntry& weapon2,
                                     const CustomOrder<WeaponEntry>& order, bool isInverted) {
    return CompareByOrder(weapon1, weapon2, order, GetDefaultWeaponSortingOrder, isInverted);
}

// Pieces for the same slot are equal here, whatever a custom order would say about them.
int ItemComparer::CompareArmorItems(const ArmorEntry& armor1, const ArmorEntry& armor2,
                                    const CustomOrder<ArmorEntry>& order, bool isInverted) {
    return armor1.Slot == armor2.Slot ? 0
                                      : CompareByOrder(armor1, armor2, order, GetDefaultArmorSortingOrder, isInverted);
}

// Places run from 1 for Backpack to 10 for Consumable.
int ItemComparer::GetDefaultItemTypeSortingOrder(ItemType type) {
    using enum ItemType;
    static constexpr ItemType Order[]{Backpack, Belt, Amulet,   Ring,     Weapon,
                                      Armor,    Tool, Currency, Resource, Consumable};
    const int index = IndexOf(Order, type);
    return index < 0 ? LastPlace : index + 1;
}

// Places start at 0 here: Melee is 0 and Range 1, and other weapon types go last.
int ItemComparer::GetDefaultWeaponSortingOrder(const WeaponEntry& weapon) {
    static constexpr WeaponType Order[]{WeaponType::Melee, WeaponType::Range};
    const int index = IndexOf(Order, weapon.Type);
    return index < 0 ? LastPlace : index;
}

int ItemComparer::GetDefaultArmorSortingOrder(const ArmorEntry& armor) {
    return IndexOf(State::PresetSlotUtils::ArmorSortingOrder, armor.Slot);
}

} // namespace Orvane::Rules
