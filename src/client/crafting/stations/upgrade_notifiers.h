#pragma once

#include <unordered_set>

#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/screen_state.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/locations/location_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Crafting {

// Marks each repaired station of a faction that the player could raise to its next tier now, with the items of its
// upgrade recipe and the faction's favour; currency alone does not mark it. Outside a home location only a change of
// tier recomputes the marks. A mark that the player has looked at on the upgrade screen stays away until the station's
// tier changes.
class EquipmentUpgradeNotifiersController final : public ObjectComponent {
    void Init() override;
    void OnLateFrame() override;
    void OnInventoryChanged(const StateChanged<State::PlayerInventoryState>&) { isDirty = isLocationSuitable; }
    void OnStorageChanged(const StateChanged<State::PlayerStorageState>&) { isDirty = isLocationSuitable; }
    void OnFreeCraftChanged(const StateChanged<Model::FreeCraftRecipesState>&) { isDirty = isLocationSuitable; }
    void OnRepaired(const State::EquipmentRepairedEvent&) { isDirty = isLocationSuitable; }
    void OnTierChanged(const State::EquipmentTierChangedEvent& change);
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void Update();
    void Split();

    Need<IStore> store;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<State::ActiveNotifiersState> notifiersState;
    Need<State::DiariesState> diariesState;
    Need<State::EquipmentsState> equipmentsState;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::IPlayerItems> playerItems;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Optional<Model::InteractableObjectSelectionState> selectionState;
    Core::NotifierSectionId upgradeAvailableNotifierId;

    std::unordered_set<int> upgradableIdsBuffer;
    std::unordered_set<int> notUpgradableIdsBuffer;
    std::unordered_set<int> viewedUpgradeEquipmentIds;
    std::vector<int> upgradableOrder;
    std::vector<int> notUpgradableOrder;
    bool isLocationSuitable = false;
    bool isDirty = false;

    ORVANE_FIELDS(store, equipmentItemRegistry, notifiersState, diariesState, equipmentsState, diaryRegistry,
                  recipeRegistry, playerItems, playerLocationState, locationRegistry, selectionState,
                  upgradeAvailableNotifierId)
    ORVANE_HANDLERS(OnInventoryChanged, OnStorageChanged, OnFreeCraftChanged, OnRepaired, OnTierChanged,
                    OnScreenChanged)
};

} // namespace Orvane::Client::Crafting
