/*
 * Turns the wheel through one of two interchangeable implementations and wraps each turn in a
 * meta-store transaction. `ClientWheelOfFortuneService` hands the orchestrator the call to run,
 * the test for success and the states concerned. The call goes to `IWheelOfFortuneServiceApi`,
 * behind which stands either the backend or the local rule. `WheelOfFortuneServiceActivator` picks
 * one at registration, so the client service does not know which it has.
 */
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"

#include "rules/rewards/loot_box_service.h"
#include "services/contracts/meta.lootbox.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"

namespace Orvane::Services {

using Rules::LootBoxOpenError;
using Rules::LootBoxOpenResult;

WheelOfFortuneServiceApiGrpc::WheelOfFortuneServiceApiGrpc(Ref<ClusterConnector> connector)
    : connector(std::move(connector)) {}

Task<LootBoxOpenResult> WheelOfFortuneServiceApiGrpc::GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                                      std::string iconGuid) {
    namespace Wire = meta::lootbox::public_;
    Wire::OpenRequest request;
    request.set_id(lootBoxId.Value);
    request.set_label(labelId);
    request.set_iconguid(std::move(iconGuid));
    const Wire::OpenResponse response =
        co_await connector->Call(Wire::WheelOfFortunePublicService::GetRewards, request);
    LootBoxOpenResult result;
    // The backend's codes are wider than ours; what lies above 16 bits is not ours to read.
    result.Error = static_cast<LootBoxOpenError>(static_cast<std::uint16_t>(response.error()));
    // The rewards keep the backend's order and are converted whatever the error code is, so a
    // caller has to look at `Error` as well.
    for (const auto& item : response.rewards()) {
        result.Rewards.push_back(Converter::Convert(item));
    }
    result.HasFitInInventory = response.hasfitininventory();
    co_return result;
}

EmbeddedWheelOfFortuneServiceApi::EmbeddedWheelOfFortuneServiceApi(Ref<Rules::WheelOfFortuneService> service)
    : service(std::move(service)) {}

Task<LootBoxOpenResult> EmbeddedWheelOfFortuneServiceApi::GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                                          std::string iconGuid) {
    // Nothing here suspends: the rule runs to its end within the coroutine, with no network
    // involved.
    co_return service->GetRewards(lootBoxId, labelId, iconGuid);
}

ClientWheelOfFortuneService::ClientWheelOfFortuneService(Ref<IWheelOfFortuneServiceApi> api,
                                                         Ref<IMetaStoreTransactionOrchestrator> transactionOrchestrator)
    : api(std::move(api)), transactionOrchestrator(std::move(transactionOrchestrator)) {}

Task<LootBoxOpenResult> ClientWheelOfFortuneService::GetRewardsAsync(Core::LootBoxId lootBoxId, int labelId,
                                                                     std::string iconGuid) {
    // Not a coroutine: it returns the orchestrator's task, and its parameters end with this call.
    // The lambda therefore holds its own copies and owns the moved `iconGuid`, which it passes on
    // by copy, so it can run more than once. An answer with an error does not count as success.
    // Both states are named because a reward that does not fit into the inventory goes to the
    // storage.
    return transactionOrchestrator->ProcessTransactionAsync<LootBoxOpenResult>(
        {this, [this, lootBoxId, labelId,
                iconGuid = std::move(iconGuid)] { return api->GetRewardsAsync(lootBoxId, labelId, iconGuid); }},
        [](const LootBoxOpenResult& result) { return result.Error == LootBoxOpenError::None; },
        StateTypes<State::PlayerInventoryState, State::PlayerStorageState>());
}

WheelOfFortuneServiceActivator::WheelOfFortuneServiceActivator(Ref<AnonymousConnector> connector)
    : connector(std::move(connector)) {}

Task<> WheelOfFortuneServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<ClientWheelOfFortuneService>();
    // Just one api is registered per activation. The embedded one takes
    // `Rules::WheelOfFortuneService` in its constructor, so local play registers that too.
    if (connector->IsLocalPlay()) {
        tree.Register<Rules::WheelOfFortuneService>();
        tree.Register<EmbeddedWheelOfFortuneServiceApi>();
    } else {
        tree.Register<WheelOfFortuneServiceApiGrpc>();
    }
    return {};
}

} // namespace Orvane::Services
