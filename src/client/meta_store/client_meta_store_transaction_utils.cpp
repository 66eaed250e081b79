/*
 * Builds three lists of state types that grow by inclusion: the shop list holds the exchange list,
 * which holds the reward list. Each list is built on the first call of its function and then
 * handed out by reference for the rest of the run. A type added to a smaller list therefore
 * reaches the larger ones too.
 */
#include "client/meta_store/client_meta_store_transaction_utils.h"

#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_resurrection_state.h"

namespace Orvane::Client::MetaStore::ClientMetaStoreTransactionUtils {
namespace {

// Takes the first list by value, so the shared static list passed in is copied and stays as it
// was. Duplicates are kept.
std::vector<Type> Joined(std::vector<Type> first, const std::vector<Type>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

const std::vector<Type>& RewardStatesToUpdate() {
    using namespace State;
    static const std::vector<Type> types =
        Services::StateTypes<CurrencyState, PlayerInventoryState, PlayerStorageState>();
    return types;
}

const std::vector<Type>& ExchangeStatesToUpdate() {
    static const std::vector<Type> types =
        Joined(RewardStatesToUpdate(), Services::StateTypes<State::EquipmentsState>());
    return types;
}

const std::vector<Type>& ShopStatesToUpdate() {
    using namespace State;
    // Nine types in all: the three reward states, then equipment, then these five.
    static const std::vector<Type> types =
        Joined(ExchangeStatesToUpdate(), Services::StateTypes<DiariesState, BattlePassState, CustomizationState,
                                                              PlayerClassState, PlayerResurrectionState>());
    return types;
}

} // namespace Orvane::Client::MetaStore::ClientMetaStoreTransactionUtils
