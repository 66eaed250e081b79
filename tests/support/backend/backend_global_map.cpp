#include "support/backend/backend_global_map.h"

#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/global_map/global_map_state.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace GoodsPacks = meta::goodspack::public_;
using Rules::GoodsPackUnpackStatus;
using Services::Converter::Convert;

// The tier is the one the client asks for, as in local play.
BackendGlobalMap::BackendGlobalMap(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    const Ref<Rules::GlobalMapNodeRankRegistry> ranks = rules.Get<Rules::GlobalMapNodeRankRegistry>();
    const Ref<Rules::GlobalMapNodeRegistry> nodes = rules.Get<Rules::GlobalMapNodeRegistry>();
    const auto run = [&backend](const BackendCall& call, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const GoodsPackUnpackStatus status = rule(player);
        if (status == GoodsPackUnpackStatus::Success) {
            player.Commit();
        }
        return status;
    };
    backend.Serve(GoodsPacks::GoodsPackGlobalMapService::UpgradeNodeRank,
                  [this, run, ranks](const GoodsPacks::UpgradeNodeRankRequest& request, const BackendCall& call) {
                      const GoodsPackUnpackStatus status = run(call, [&](BackendOperation& player) {
                          return Rules::GoodsPackGlobalMapOperations::UpgradeNodeRank(
                              player.Items(), player.Items(), player.Get<State::GlobalMapState>(), player.Store(),
                              Core::GlobalMapNodeId(request.nodeid()), static_cast<std::uint8_t>(request.tier()),
                              *ranks);
                      });
                      Raised += status == GoodsPackUnpackStatus::Success;
                      GoodsPacks::UpgradeNodeRankResponse response;
                      response.set_status(Convert(status));
                      return response;
                  });
    backend.Serve(GoodsPacks::GoodsPackGlobalMapService::DowngradeNodeRank,
                  [this, run, nodes](const GoodsPacks::DowngradeNodeRankRequest& request, const BackendCall& call) {
                      const GoodsPackUnpackStatus status = run(call, [&](BackendOperation& player) {
                          return Rules::GoodsPackGlobalMapOperations::DowngradeNodeRank(
                              player.Get<State::GlobalMapState>(), player.Store(),
                              Core::GlobalMapNodeId(request.nodeid()), *nodes);
                      });
                      Lowered += status == GoodsPackUnpackStatus::Success;
                      GoodsPacks::DowngradeNodeRankResponse response;
                      response.set_status(Convert(status));
                      return response;
                  });
}

} // namespace Orvane::Testing
