#pragma once

#include <optional>
#include <span>

#include "core/ids/ids.h"
#include "platform/base/object.h"
#include "state/items/item.h"

namespace Orvane::Model {

// The rules of the crafting stations, by the container id of the station. Each operation does nothing when its
// preconditions fail; the screens test them beforehand and explain a refusal.
class IEquipmentService : public virtual Object {
public:
    // Pays the recipe once and repairs every listed station.
    virtual void RepairEquipments(std::span<const int> containerIds, Core::RecipeId recipeId) = 0;
    virtual void StartCraft(int containerId, Core::RecipeId recipeId, std::uint32_t iterations) = 0;
    // Takes out as many finished crafts as the inventory holds. `notCollectedItem` is what stays behind.
    virtual void CollectCraftResult(int containerId, State::ItemList& collectedItems,
                                    std::optional<State::Item>& notCollectedItem) = 0;
    virtual bool CanRepair(Core::RecipeId recipeId) = 0;
    // True when the player can NOT start that many crafts: the recipe is neither free nor affordable.
    virtual bool Validate(Core::RecipeId recipeId, std::uint32_t iterations) = 0;
    // Finishes the running batch at once, for nothing.
    virtual void SpeedUpCrafting(int containerId, Core::RecipeId recipeId) = 0;
    // Finishes it for currency, asking first unless the player has said not to today.
    virtual void SpeedUpByCurrency(int containerId, Core::RecipeId recipeId) = 0;
};

} // namespace Orvane::Model
