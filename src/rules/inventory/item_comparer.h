#pragma once

#include "configuration/core/core_registries.h"
#include "configuration/core/item_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/inventory/item_sorting_registry.h"
#include "rules/items/armor_registry.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// The one order in which the client lists items. It is not always transitive, so sort only with StableSort.
class IItemComparer : public virtual Object {
public:
    virtual void SortItems(State::ItemList& items, bool invertTier) const = 0;
    // Negative when the first item comes first. Low tiers do, unless `invertTier`.
    virtual int CompareItems(const State::Item& item1, const State::Item& item2, bool invertTier) const = 0;
};

class ItemComparer final : public IItemComparer {
public:
    // Gives a value its place; lower comes first. An empty one stands for the default order.
    template <class T>
    using CustomOrder = std::function<int(const T&)>;

    ItemComparer(Ref<Configuration::ItemRegistry> items, Ref<ItemSortingRegistry> sorting, Ref<ArmorRegistry> armors,
                 Ref<WeaponRegistry> weapons, Ref<Configuration::FractionRegistry> fractions);

    void SortItems(State::ItemList& list, bool invertTier) const override;
    int CompareItems(const State::Item& item1, const State::Item& item2, bool invertTier) const override;
    // The part of the order that does not look at the id's number, the count or the durability.
    int CompareItems(Core::ItemId itemId1, Core::ItemId itemId2, std::uint16_t itemRank1, std::uint16_t itemRank2,
                     std::uint16_t itemRarity1, std::uint16_t itemRarity2, bool invertTier) const;

    // The single keys, for screens with an order of their own. The smaller value comes first, unless `isInverted`.
    template <class T>
    static int Compare(T first, T second, bool isInverted) {
        const int sign = (first > second) - (first < second);
        return isInverted ? -sign : sign;
    }
    static constexpr auto CompareItemTiers = &Compare<int>;
    static constexpr auto CompareRarities = &Compare<std::uint16_t>;
    static constexpr auto CompareItemRank = &Compare<std::uint16_t>;
    static constexpr auto CompareItemCount = &Compare<std::uint32_t>;
    static constexpr auto CompareItemValuation = &Compare<float>;
    static constexpr auto CompareItemDurability = &Compare<float>;
    static constexpr auto CompareFractionTypes = &Compare<int>;
    static int CompareItemIds(const State::Item& item1, const State::Item& item2);
    static int CompareItemTypes(Configuration::ItemType itemType1, Configuration::ItemType itemType2,
                                const CustomOrder<Configuration::ItemType>& order, bool isInverted);
    static int CompareWeaponItems(const WeaponEntry& weapon1, const WeaponEntry& weapon2,
                                  const CustomOrder<WeaponEntry>& order, bool isInverted);
    static int CompareArmorItems(const ArmorEntry& armor1, const ArmorEntry& armor2,
                                 const CustomOrder<ArmorEntry>& order, bool isInverted);

    static int GetDefaultItemTypeSortingOrder(Configuration::ItemType type);
    static int GetDefaultWeaponSortingOrder(const WeaponEntry& weapon);
    static int GetDefaultArmorSortingOrder(const ArmorEntry& armor);

private:
    int CompareWithinType(Configuration::ItemType type, Core::ItemId itemId1, Core::ItemId itemId2) const;
    int FractionOrder(Core::FractionId fraction) const;

    Ref<Configuration::ItemRegistry> items;
    Ref<ItemSortingRegistry> sorting;
    Ref<ArmorRegistry> armors;
    Ref<WeaponRegistry> weapons;
    Ref<Configuration::FractionRegistry> fractions;
};

} // namespace Orvane::Rules
