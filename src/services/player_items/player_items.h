#pragma once

#include "core/container/data.h"
#include "core/store/store.h"
#include "model/crafting/free_craft_state.h"
#include "platform/base/exception.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/storage_update_contexts.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Services {

// The client's one view of the player's containers and currencies. Most users need only Rules::IPlayerItems.
class PlayerItems final : public Data, public Rules::IPlayerItems {
public:
    PlayerItems(Store& store, Ref<Rules::EquipmentContainerUpdateContexts> equipment,
                Ref<Rules::PlayerInventoryUpdateContexts> inventory, Ref<Rules::PlayerStorageUpdateContexts> storage,
                Ref<State::CurrencyState> currency);

    std::uint64_t Revision() const override { return revision; }

    // Both throw ArgumentOutOfRangeException for a reference that names no single container.
    Ref<State::IStoreContainerUpdateContext> GetContainer(State::ContainerReference reference) override;
    const State::SlotList& GetItems(State::ContainerReference reference) override;

    void CreateStorageElement(const State::ItemList& items, int labelId, const std::string& label,
                              const std::string& iconGuid) override;

    // Without the currencies and the containers of the location.
    const Rules::ItemIndexMap& GetAllItems() override;
    std::uint32_t GetCurrencyCount(Core::ItemId id) override;

    bool IsFree(Rules::ScreenType screenType) override;
    bool IsFree(Core::RecipeId recipeId) override;

    // The containers of the location that was entered last.
    Ref<Rules::ILocationContainerUpdateContexts> Location;

private:
    void UpdateState(IMutableState& changed);
    void RebuildIndex();
    // The provider of a station's or a location's container.
    Rules::IContainerUpdateContexts& GetProvider(State::ContainerReference reference) const;

    Ref<Rules::EquipmentContainerUpdateContexts> equipment;
    Ref<Rules::PlayerInventoryUpdateContexts> inventory;
    Ref<Rules::PlayerStorageUpdateContexts> storage;
    Ref<Model::FreeCraftRecipesState> freeCraftState;
    Ref<State::CurrencyState> currency;
    Rules::PlayerItemsIndex index;
    bool isDirty = true;
    std::uint64_t revision = 1;
};

} // namespace Orvane::Services
