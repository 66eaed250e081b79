/*
 * Answers the calls that raise and lower the rank of a map node, and judges the node unlocks that
 * a client stores. The constructor sets everything up: the restriction rules are built from a
 * given diaries state whenever they are needed, and both the unlock check and the tier of an
 * upgrade go through them. A rank call runs its rule on the caller's BackendOperation and commits
 * it when the rule reports success; other outcomes travel back as the status of an ordinary
 * response. The handlers count through this, so the object must outlive them and stay in place.
 */
#include "support/backend/backend_global_map.h"

#include <memory>
#include <utility>

#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/global_map/node_restriction_registries.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "rules/reputation/restriction_providers.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/global_map/node_rank_extensions.h"
#include "services/goods_packs/wire/converter.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace GoodsPacks = meta::goodspack::public_;
using Rules::GoodsPackUnpackStatus;
using Services::Converter::Convert;

// The tier sets the price, so the backend works it out from the caller's renown as it holds it, with the rules that
// the client shows it by; a step asked for at another tier is refused, and so is one whose rank asks for renown that
// the caller has not earned.
BackendGlobalMap::BackendGlobalMap(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    const Ref<Rules::GlobalMapNodeRankRegistry> ranks = rules.Get<Rules::GlobalMapNodeRankRegistry>();
    const Ref<Rules::GlobalMapNodeRegistry> nodes = rules.Get<Rules::GlobalMapNodeRegistry>();
    // The map's rules on this renown, as the client's map reads them.
    const auto restrictionsOn = [&backend, nodes](const auto& diariesState) {
        BackendRules& rules = backend.Get<BackendRules>();
        const Ref<Rules::DiaryRegistry> diaries = rules.Get<Rules::DiaryRegistry>();
        const Ref<Rules::ReputationRestrictionRegistry> restrictions =
            rules.Get<Rules::ReputationRestrictionRegistry>();
        // Built anew from the state passed in, so a change of the diaries counts from the next
        // call on. The provider below gets this same service, which keeps restrictions and renown
        // on one view of the diaries.
        const auto renown = MakeRef<Rules::ReputationRestrictionService>(diaries, restrictions, diariesState);
        // Both halves go back because the unlock check needs both: the provider finds the
        // restriction of a node, the service says whether the renown meets it. tierOf uses the
        // provider alone.
        return std::make_pair(renown, std::make_unique<Rules::GlobalMapReputationRestrictionProvider>(
                                          *diaries, *rules.Get<Rules::DiaryStageRegistry>(), *restrictions,
                                          rules.Get<Rules::UnpackingLocationsConfigRegistry>(),
                                          rules.Get<Rules::UnpackingGlobalMapNodeTierRegistry>(), nodes,
                                          *rules.Get<Rules::GlobalMapNodeOverrideUnlockRestrictionRegistry>(),
                                          rules.Get<Rules::LocationRestrictionRegistry>(), renown));
    };
    // Reads the diaries through the operation's own store, so the tier is worked out from the same
    // states that the upgrade rule then runs on.
    const auto tierOf = [restrictionsOn](BackendOperation& player, Core::GlobalMapNodeId nodeId) {
        return restrictionsOn(player.Store().Get<State::DiariesState>()).second->GetNodeTier(nodeId);
    };
    // A node is unlocked only once the player has the renown that it asks, as the backend holds the player's diaries;
    // a client that unlocks one without it is refused.
    BackendMetaStore& stored = backend.Get<BackendMetaStore>();
    stored.Hold<State::GlobalMapState>([&stored, restrictionsOn](Core::UserId user, const State::GlobalMapState& before,
                                                                 const State::GlobalMapState& after) {
        // The renown comes from the diaries stored at the time of the check, not from the map
        // state that is being judged.
        const auto [renown, provider] = restrictionsOn(stored.Get<State::DiariesState>(user));
        for (const auto& [node, state] : after.NodeStates) {
            const State::NodeState* was = before.NodeStates.Find(node);
            // Leaves the nodes that this change newly unlocks. With 5 unlocked and 6 locked
            // before, and 5, 6 and a new 7 unlocked after, 6 and 7 are checked: a node missing
            // from the earlier state counts as locked.
            if (state.IsLocked || (was && !was->IsLocked)) {
                continue;
            }
            const Rules::ReputationRestriction* restriction = provider->TryGetRestriction(node);
            // A node without a restriction passes. One node that fails refuses the whole new
            // state, whatever the others are.
            if (restriction && !renown->IsEnoughReputation(*restriction)) {
                return false;
            }
        }
        return true;
    });
    const auto run = [&backend](const BackendCall& call, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        const GoodsPackUnpackStatus status = rule(player);
        // On any other status the operation is dropped uncommitted, so what a rule may have
        // changed before it refused does not reach the stored states.
        if (status == GoodsPackUnpackStatus::Success) {
            player.Commit();
        }
        return status;
    };
    backend.Serve(GoodsPacks::GoodsPackGlobalMapService::UpgradeNodeRank,
                  [this, &backend, run, ranks, tierOf](const GoodsPacks::UpgradeNodeRankRequest& request,
                                                       const BackendCall& call) {
                      const GoodsPackUnpackStatus status = run(call, [&](BackendOperation& player) {
                          const Core::GlobalMapNodeId nodeId(request.nodeid());
                          const std::uint8_t tier = tierOf(player, nodeId);
                          // Compared before the cast further down: a tier of 258 would narrow to
                          // 2, but here it still differs from a tier of 2 and is refused.
                          if (request.tier() != tier) {
                              return GoodsPackUnpackStatus::InvalidArguments;
                          }
                          const Rules::GlobalMapNodeRankEntry* entry = ranks->TryGet(nodeId);
                          const State::NodeState* node = player.Get<State::GlobalMapState>().NodeStates.Find(nodeId);
                          // Needs both the rank entry and the node's state; with either of them
                          // absent the shared rule below decides, and its status is the answer.
                          if (entry && node &&
                              !Services::CanUpgradeRank(*entry, *node, *player.Store().Get<State::DiariesState>(),
                                                        *backend.Get<BackendRules>().Get<Rules::DiaryRegistry>(),
                                                        tier)) {
                              return GoodsPackUnpackStatus::InvalidArguments;
                          }
                          return Rules::GoodsPackGlobalMapOperations::UpgradeNodeRank(
                              player.Items(), player.Items(), player.Get<State::GlobalMapState>(), player.Store(),
                              nodeId, static_cast<std::uint8_t>(request.tier()), *ranks);
                      });
                      // The comparison adds 1 for a success and 0 otherwise, so refused calls
                      // leave the count as it was.
                      Raised += status == GoodsPackUnpackStatus::Success;
                      GoodsPacks::UpgradeNodeRankResponse response;
                      response.set_status(Convert(status));
                      return response;
                  });
    backend.Serve(GoodsPacks::GoodsPackGlobalMapService::DowngradeNodeRank,
                  [this, run, nodes](const GoodsPacks::DowngradeNodeRankRequest& request, const BackendCall& call) {
                      // No tier is compared before a step down, and the rule gets the node
                      // registry where the step up gets the ranks.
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
