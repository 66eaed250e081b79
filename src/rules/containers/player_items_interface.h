#pragma once

#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {

// The tutorial waives the price of some recipes, and of all that some screens do.
class IFreeCraftProvider : public virtual Object {
public:
    virtual bool IsFree(ScreenType screenType) = 0;
    virtual bool IsFree(Core::RecipeId recipeId) = 0;
};

// Everything that the player owns.
class IPlayerItems : public IPlayerContainers, public IPlayerItemIndex, public IFreeCraftProvider {
public:
    // Grows with every change of the player's containers, currencies and free recipes.
    virtual std::uint64_t Revision() const = 0;
};

inline namespace PlayerItemsExtensions {

// From the pockets first, then the stations, the storage and what is worn.
void SpendItems(IPlayerItems& playerItems, std::span<const Configuration::ItemPrice> prices, std::uint32_t iterations);

inline bool IsAllFree(IPlayerItems& playerItems) {
    return playerItems.IsFree(ScreenType::None);
}

} // namespace PlayerItemsExtensions

// The player's items in the state of a screen, which so differs from its predecessor exactly when they have changed.
class EquatablePlayerItems {
public:
    EquatablePlayerItems() = default;
    EquatablePlayerItems(Ref<IPlayerItems> items) : Value(std::move(items)), revision(Value ? Value->Revision() : 0) {}

    IPlayerItems* operator->() const { return Value.operator->(); }
    IPlayerItems& operator*() const { return *Value; }

    bool operator==(const EquatablePlayerItems& other) const { return revision == other.revision; }
    std::size_t Hash() const { return std::hash<std::uint64_t>()(revision); }

    Ref<IPlayerItems> Value;

private:
    std::uint64_t revision = 0;
};

} // namespace Orvane::Rules
