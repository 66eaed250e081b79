#pragma once

#include "core/container/injected.h"
#include "core/declarations.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Client::Crafting {

// Raises a station to its next tier at once: for the items of the tier's upgrade recipe on the client, or for its
// currency price through the backend. The caller checks the price first. Announces the start and the end to the target
// group.
class EquipmentUpgradeService final : public virtual Object {
public:
    // False past the last tier, and for a station that has no stored state or configuration.
    bool TryGetNextTierConfig(int containerId, const Rules::EquipmentTierConfig*& config) const;
    bool TryGetNextTierConfig(int containerId, std::uint8_t& nextTier, const Rules::EquipmentTierConfig*& config) const;
    bool IsFullyUpgraded(int containerId) const;

    void StartUpgrade(int containerId);
    Task<bool> UpgradeEquipmentAsync(int containerId);
    Task<bool> UpgradeEquipmentPremiumAsync(int containerId);

private:
    Need<State::EquipmentsState> equipmentsState;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Services::IGoodsPackEquipmentServiceApi> equipmentServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IPlayerItems> playerItems;
    Need<IStore> store;
    Need<GroupComponent> targetGroup;

    ORVANE_FIELDS(equipmentsState, equipmentItemRegistry, recipeRegistry, equipmentServiceApi, transactionOrchestrator,
                  playerItems, store, targetGroup)
};

} // namespace Orvane::Client::Crafting
