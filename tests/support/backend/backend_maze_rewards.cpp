/*
 * Answers the maze's GiveReward call: the caller's stored progress decides whether the finished
 * floor opens another, and if it does, the progress and the gold go into the meta store before the
 * reply reports them.
 */
#include "support/backend/backend_maze_rewards.h"

#include "core/ids/id_of_name.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Rewards = meta::goodspack::public_;

BackendMazeRewards::BackendMazeRewards(TestBackend& backend) {
    backend.Serve(Rewards::MazeRewardPublicService::GiveReward,
                  [this, &backend](const Rewards::GiveRewardRequest& request, const BackendCall& call) {
                      const Core::ItemId gold = Core::IdOf<Core::ItemId>("gold");
                      const Core::UserId player = backend.Get<BackendUsers>().UserOf(call);
                      BackendMetaStore& meta = backend.Get<BackendMetaStore>();
                      const int opened = meta.Get<State::MazeProgressState>(player)->OpenedFloorIndex;
                      // The request's flag is not enough; the floor must also be the one the store
                      // holds as opened. With OpenedFloorIndex at 3, a flagged request for floor 3
                      // pays 25 gold, and one for floor 2 pays 0.
                      const bool opens =
                          request.isnextflooropened() && static_cast<int>(request.floorindex()) == opened;
                      Rewards::GiveRewardResponse reply;
                      *reply.mutable_commonitem() = Services::Converter::Convert(
                          State::Item{.Id = gold, .Count = opens ? std::uint32_t{FloorGold} : 0});
                      *reply.mutable_milestoneitem() = Services::Converter::Convert(State::Item{});
                      reply.mutable_classexperiencedeltas();
                      if (!opens) {
                          return reply;
                      }
                      // Both events go in one Change, which applies them before it sends a notice,
                      // so a client told of the gold finds the progress stored too.
                      meta.Change(player, {State::MazeFloorOpenedEvent{.Delta = 1},
                                           State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = FloorGold}});
                      ++Served;
                      return reply;
                  });
}

} // namespace Orvane::Testing
