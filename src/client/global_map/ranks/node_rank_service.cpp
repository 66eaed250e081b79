/*
 * Changes the rank of a map node and tells the group about it. Each change first computes the
 * target rank and validates it, then either dispatches it to the local store or runs a transaction
 * against the service, and announces it last. The lower bound comes from the node's registry entry
 * and the upper one from its rank entry and its current tier, so the permitted range can move with
 * reputation.
 */
#include "client/global_map/ranks/node_rank_service.h"

#include <fmt/format.h>

#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/global_map/node_rank_change.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/exception.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::GlobalMap {

using Rules::GoodsPackUnpackStatus;

namespace {

// Handed to the orchestrator as the test of a transaction's result; any status other than Success
// counts as failed.
bool IsSuccess(const GoodsPackUnpackStatus& status) {
    return status == GoodsPackUnpackStatus::Success;
}

} // namespace

std::uint16_t GlobalMapNodeRankService::GetMinRank(Core::GlobalMapNodeId nodeId) const {
    return globalMapNodeRegistry->Get(nodeId).StartRank;
}

std::uint16_t GlobalMapNodeRankService::GetMaxRank(Core::GlobalMapNodeId nodeId) const {
    const std::uint8_t tier = reputationRestrictionsProvider->GetNodeTier(nodeId);
    return Rules::GetMaxNodeRank(globalMapNodeRankRegistry->Get(nodeId), tier);
}

std::uint16_t GlobalMapNodeRankService::GetCurrentRank(Core::GlobalMapNodeId nodeId) const {
    const State::NodeState* node = globalMapState->NodeStates.Find(nodeId);
    // A node without a state has no rank to step from, so this throws instead of assuming the
    // start rank.
    if (!node) {
        throw InvalidOperationException(fmt::format("Node state not found for nodeId: {0}", nodeId));
    }
    return node->Rank;
}

void GlobalMapNodeRankService::ValidateRank(Core::GlobalMapNodeId nodeId, std::uint16_t rank) const {
    const std::uint16_t minRank = GetMinRank(nodeId);
    if (rank < minRank) {
        throw ArgumentOutOfRangeException(fmt::format("Rank {0} less than minimum {1} for {2}", rank, minRank, nodeId));
    }
    const std::uint16_t maxRank = GetMaxRank(nodeId);
    if (rank > maxRank) {
        throw ArgumentOutOfRangeException(fmt::format("Rank {0} exceeds maximum {1} for {2}", rank, maxRank, nodeId));
    }
}

Task<GoodsPackUnpackStatus> GlobalMapNodeRankService::UpgradeRankAsync(Core::GlobalMapNodeId nodeId) {
    const auto next = static_cast<std::uint16_t>(GetCurrentRank(nodeId) + 1);
    // A node already at its maximum ends here with an exception, before anything is dispatched or
    // sent.
    ValidateRank(nodeId, next);
    const std::uint8_t tier = reputationRestrictionsProvider->GetNodeTier(nodeId);
    // The free path stays local: it writes the rank into the store itself and calls no service.
    if (playerItems->IsFree(Rules::ScreenType::LocationInfo)) {
        store->Dispatch(State::NodeRankChangedEvent{.NodeId = nodeId, .Rank = next});
        Announce(nodeId, next);
        co_return GoodsPackUnpackStatus::Success;
    }
    // The lambda holds its own reference to the service, so the call does not have to reach it
    // through a member of this object.
    const Ref<Services::IGoodsPackGlobalMapServiceApi> api = globalMapServiceApi;
    // An upgrade names the currency state besides the map state, while a downgrade names the map
    // state alone.
    const GoodsPackUnpackStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
            {this, [api, nodeId, tier] { return api->UpgradeNodeRankAsync(nodeId, tier); }}, &IsSuccess,
            Services::StateTypes<State::GlobalMapState, State::CurrencyState>());
    // On failure nothing is announced, and the caller learns the reason from the returned status.
    if (status == GoodsPackUnpackStatus::Success) {
        Announce(nodeId, next);
    }
    co_return status;
}

Task<GoodsPackUnpackStatus> GlobalMapNodeRankService::DowngradeRankAsync(Core::GlobalMapNodeId nodeId) {
    // From rank 0 this wraps to 65535, which the upper bound refuses.
    const auto next = static_cast<std::uint16_t>(GetCurrentRank(nodeId) - 1);
    // A node at its start rank is refused here: with a start rank of 1, the step down aims at 0,
    // which is below the minimum.
    ValidateRank(nodeId, next);
    const Ref<Services::IGoodsPackGlobalMapServiceApi> api = globalMapServiceApi;
    const GoodsPackUnpackStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
            {this, [api, nodeId] { return api->DowngradeNodeRankAsync(nodeId); }}, &IsSuccess,
            Services::StateTypes<State::GlobalMapState>());
    if (status == GoodsPackUnpackStatus::Success) {
        Announce(nodeId, next);
    }
    co_return status;
}

void GlobalMapNodeRankService::SetRank(Core::GlobalMapNodeId nodeId, std::uint16_t rank) {
    // Must come before the dispatch, since an exception then leaves both the store and the
    // listeners untouched.
    ValidateRank(nodeId, rank);
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = nodeId, .Rank = rank});
    Announce(nodeId, rank);
}

void GlobalMapNodeRankService::Announce(Core::GlobalMapNodeId nodeId, std::uint16_t rank) {
    // Sent after the change has been dispatched or has succeeded, so listeners hear of a completed
    // change and not of an attempt.
    targetGroup->Send(Model::GlobalMapNodeRankChange::WithValues(nodeId, rank));
}

} // namespace Orvane::Client::GlobalMap
