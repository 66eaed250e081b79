#pragma once

#include <cstdint>

#include "core/container/injected.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/goods_packs/unpacking_result.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::GlobalMap {

// The one way to change a node's rank: a step up, paid unless the location screen's crafting is free, or a step down.
class IGlobalMapNodeRankService : public virtual Object {
public:
    virtual Task<Rules::GoodsPackUnpackStatus> UpgradeRankAsync(Core::GlobalMapNodeId nodeId) = 0;
    virtual Task<Rules::GoodsPackUnpackStatus> DowngradeRankAsync(Core::GlobalMapNodeId nodeId) = 0;
    // Sets the rank at once, within the node's bounds.
    virtual void SetRank(Core::GlobalMapNodeId nodeId, std::uint16_t rank) = 0;
};

// Checks the rank it aims at against the node's bounds before anything is asked of the backend, and announces each
// change that succeeded with GlobalMapNodeRankChange in its group.
class GlobalMapNodeRankService final : public IGlobalMapNodeRankService {
public:
    Task<Rules::GoodsPackUnpackStatus> UpgradeRankAsync(Core::GlobalMapNodeId nodeId) override;
    Task<Rules::GoodsPackUnpackStatus> DowngradeRankAsync(Core::GlobalMapNodeId nodeId) override;
    void SetRank(Core::GlobalMapNodeId nodeId, std::uint16_t rank) override;

    std::uint16_t GetMinRank(Core::GlobalMapNodeId nodeId) const;
    std::uint16_t GetMaxRank(Core::GlobalMapNodeId nodeId) const;
    std::uint16_t GetCurrentRank(Core::GlobalMapNodeId nodeId) const;
    // Throws ArgumentOutOfRangeException for a rank outside the node's bounds; the lower one is tested first.
    void ValidateRank(Core::GlobalMapNodeId nodeId, std::uint16_t rank) const;

private:
    void Announce(Core::GlobalMapNodeId nodeId, std::uint16_t rank);

    Need<IStore> store;
    Need<State::GlobalMapState> globalMapState;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeRankRegistry> globalMapNodeRankRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Services::IGoodsPackGlobalMapServiceApi> globalMapServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<GroupComponent> targetGroup;

    ORVANE_FIELDS(store, globalMapState, globalMapNodeRegistry, globalMapNodeRankRegistry,
                  reputationRestrictionsProvider, playerItems, globalMapServiceApi, transactionOrchestrator,
                  targetGroup)
};

} // namespace Orvane::Client::GlobalMap
