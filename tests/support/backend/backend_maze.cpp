/*
 * Runs maze floors for the players: an entrance checks floor and fee, opens a relay room and
 * stores a run, which ends either through CompleteFloor or by the client's give-up. Both ends go
 * through Reward, which commits progress and rewards together and marks the run as ended by
 * filling in its rewards. Later requests for the reward are answered from the run, so the order is
 * enter, end, ask. A player has one run at a time, and a new entrance replaces it. The season's
 * reward is served apart from the runs, from the stored season progress.
 */
#include "support/backend/backend_maze.h"

#include "battle/core/maze/maze_templates.h"
#include "configuration/core/item_registry.h"
#include "core/container/dependency_tree.h"
#include "core/time/time_provider_interface.h"
#include "model/maze/maze_utils.h"
#include "rules/classes/class_config_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/goods_packs/operations/reward_operations.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/maze/config_registry_provider.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/rpc_exception.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "support/backend/backend_maze_floor.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"
#include "support/backend/seat_wire.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace Rooms = matches::mazerooms::public_;
namespace Rewards = meta::goodspack::public_;
using Rules::MazeFloorCompletionResult;
using Rules::MazeStage;
using Services::RpcException;
using Services::StatusCode;

Rewards::GiveRewardResponse ReplyOf(const Rules::MazeFloorRewards& rewards) {
    using Services::Converter::Convert;
    Rewards::GiveRewardResponse reply;
    *reply.mutable_commonitem() = Convert(rewards.CommonReward);
    // The field is left unset when there is no rare reward, so the client can tell none from an
    // item with default values.
    if (rewards.RareReward) {
        *reply.mutable_rareitem() = Convert(*rewards.RareReward);
    }
    *reply.mutable_milestoneitem() = Convert(rewards.MilestoneReward);
    reply.set_experience(rewards.ExperienceReward);
    const Rules::ClassExperienceDeltas& deltas = rewards.ClassExperienceDeltas;
    Rewards::ClassExperienceDeltas& wire = *reply.mutable_classexperiencedeltas();
    wire.set_classid(deltas.ClassId.Value);
    wire.set_classstartlevel(deltas.ClassStartLevel);
    wire.set_classstartexperience(deltas.ClassStartExperience);
    wire.set_leveldelta(deltas.LevelDelta);
    wire.set_experiencedelta(deltas.ExperienceDelta);
    wire.set_totalexperiencedelta(deltas.TotalExperienceDelta);
    return reply;
}

Rewards::CollectMazeSeasonRewardsResponse ReplyOf(const Rules::MazeSeasonResultData& result) {
    using Services::Converter::Convert;
    Rewards::CollectMazeSeasonRewardsResponse reply;
    *reply.mutable_response() = Convert(result.UnpackingResult);
    // One entry for each class in the result, with its place, floor and reward, beside the
    // unpacked items that cover them all.
    for (const auto& [id, info] : result.ClassInfos) {
        Rewards::MazeSeasonReward& wire = *reply.add_rewardinfo();
        wire.set_classid(id.Value);
        wire.set_place(info.Place);
        wire.set_floor(info.Floor);
        wire.set_rewardid(info.Reward.Value);
    }
    reply.set_limited(result.IsLimited);
    return reply;
}

} // namespace

BackendMaze::BackendMaze(TestBackend& backend) : backend(backend), relay(std::make_unique<LoopbackRelay>()) {
    BackendRules& rules = backend.Get<BackendRules>();
    locations = MakeRef<Rules::MazeLocationsProvider>(
        MakeRef<Rules::ConfigRegistryProvider<Rules::MazeRegistry>>(rules.Get<Rules::MazeRegistry>()),
        MakeRef<Rules::ConfigRegistryProvider<Rules::MazeBiomLocationsRegistry>>(
            rules.Get<Rules::MazeBiomLocationsRegistry>()));
    const Task<> built = locations->InitializeAsync();
    // A constructor cannot wait, and the entrance handler reads the locations as soon as it is
    // served. An initialization that is not finished on return is therefore an error here.
    if (!built.IsCompleted()) {
        throw InvalidOperationException("The maze's locations were not built at once");
    }
    built.Result();
    ServeEntrance();
    ServeRewards();
    ServeSeasonReward();
}

BackendMaze::~BackendMaze() {
    for (auto& [user, run] : runs) {
        // The fight was built on this member's client, so it is dropped before the client is
        // disposed.
        run.Fight = nullptr;
        run.Member->Dispose();
    }
    // Clients of runs that were left earlier are no longer in runs; Leave moved them here so that
    // they are still disposed.
    for (const Ref<Relay::NetworkClient>& member : retired) {
        member->Dispose();
    }
}

const BackendMaze::FloorRun* BackendMaze::RunOf(Core::UserId user) const {
    const auto found = runs.find(user);
    // Null for a player without a run. The pointer goes stale when that player enters a floor
    // again, because Leave erases the run.
    return found == runs.end() ? nullptr : &found->second;
}

// A floor above the highest opened one, one on which no biome is open, or one whose fee the player does not hold,
// cannot be entered: the refusal comes before a seat is given, and changes nothing. A new entrance leaves the run
// before it unrewarded.
void BackendMaze::ServeEntrance() {
    backend.Serve(
        Rooms::MazeRoomsPublicService::Enter, [this](const Rooms::EnterMazeRequest& request, const BackendCall& call) {
            const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
            const int opened = backend.Get<BackendMetaStore>().Get<State::MazeProgressState>(user)->OpenedFloorIndex;
            Rooms::EnterMazeResponse reply;
            // The bounds include the highest opened floor: with 4 opened, 0 to 4 pass and 5 is
            // refused. Checking here also keeps a negative index from wrapping in the cast to 16
            // bits below.
            if (request.floorindex() < 0 || request.floorindex() > opened) {
                reply.set_error(true);
                return reply;
            }
            const auto floor = static_cast<std::uint16_t>(request.floorindex());
            const std::vector<Core::LocationId> stages = locations->GetLocations(floor);
            if (stages.empty() || !HoldsTheFee(user, floor)) {
                reply.set_error(true);
                return reply;
            }
            // The room gets two seats, one for the player and one for the backend's own client,
            // which puts up the floor and reports its end.
            const std::uint16_t room = relay->AddRoom();
            const Relay::ConnectionParameters seat = relay->AddMemberTo(room);
            FloorRun run{
                .FloorIndex = floor, .Stages = stages, .Seat = seat, .Member = relay->Join(relay->AddMemberTo(room))};
            // Has to come before the emplace, which does not replace an existing entry: with the
            // old run still there the new one would be lost. It also comes after all refusals, so
            // a refused entrance leaves the current run going.
            Leave(user);
            // Works on the stored run and not on the local one, which has been moved from; the
            // floor's id or the fight must end up in the entry that later calls find.
            PutUpTheFloor(user, runs.emplace(user, std::move(run)).first->second);
            ++Entered;
            EnteredFloors.push_back(floor);
            Rooms::MazeEntranceData& entrance = *reply.mutable_entrancedata();
            *entrance.mutable_connection() = WireOf(seat);
            for (const Core::LocationId stage : stages) {
                entrance.add_locations(stage.Value);
            }
            entrance.set_locationrank(floor);
            // The floor is ended before the reply goes out, so by the time the client has its seat
            // the progress and the rewards are already stored.
            if (EndsEachFloorIn) {
                CompleteFloor(user, *EndsEachFloorIn);
            }
            return reply;
        });
}

// The client pays the fee by itself once it stands on the floor, from the purse or its containers.
bool BackendMaze::HoldsTheFee(Core::UserId user, std::uint16_t floor) {
    BackendRules& rules = backend.Get<BackendRules>();
    const Rules::MazeEntry& maze = rules.Get<Rules::MazeRegistry>()->GetSingleton();
    const Configuration::CurrencyItem fee = Model::MazeUtils::GetMazeFloorCost(maze, floor);
    // Opened only to read the player's items. It is never committed, so the check changes nothing.
    BackendOperation player(rules, user);
    return Rules::HoldsTheFee(player.Items(), fee.Id, fee.Count);
}

void BackendMaze::PutUpTheFloor(Core::UserId user, FloorRun& run) {
    if (FightsTheStages) {
        // The callback keeps the user and looks the run up again when the fight ends. By then a
        // give-up may have rewarded the run, and CompleteFloor throws for a run that is gone or
        // already rewarded, so both cases are passed over.
        run.Fight = std::make_unique<MazeFloorMember>(backend.Get<BackendRules>(), run.Member, run.FloorIndex,
                                                      run.Stages, [this, user](float duration) {
                                                          const auto found = runs.find(user);
                                                          if (found != runs.end() && !found->second.Rewards) {
                                                              CompleteFloor(user, duration);
                                                          }
                                                      });
        return;
    }
    // Without a fight, a bare floor object stands in the room at stage 0 with no arena completed,
    // and it stays so until CompleteFloor is called. Its id is kept because Tell writes the result
    // to this object.
    run.Floor = run.Member->NewObjectBuilder(Battle::MazeFloorTemplate::Id, Battle::AccessGroups::User)
                    .SetLong(Battle::MazeFloorTemplate::FloorIndex, run.FloorIndex)
                    .SetLong(Battle::MazeFloorTemplate::StageIndex, 0)
                    .SetLong(Battle::MazeFloorTemplate::StagesCount, static_cast<std::int64_t>(run.Stages.size()))
                    .SetLong(Battle::MazeFloorTemplate::CompletedArenasCount, 0)
                    .Build()
                    .ObjectId;
    run.Member->Update();
}

void BackendMaze::Tell(FloorRun& run, const Battle::MazeFloorCompletedList& results) {
    // The floor's id is filled in only for a run without a fight, so with one the results must go
    // through the fight.
    if (run.Fight) {
        run.Fight->ReportFloorCompleted(results);
        return;
    }
    run.Member->Writer.SetStructure(run.Floor, Battle::MazeFloorTemplate::FloorCompleted, results);
    run.Member->Update();
}

MazeFloorCompletionResult BackendMaze::CompleteFloor(Core::UserId user, float duration) {
    const auto found = runs.find(user);
    // A run with rewards has ended, by completion or by a give-up. Refusing it here keeps one
    // floor from being paid twice.
    if (found == runs.end() || found->second.Rewards) {
        throw InvalidOperationException("The player is on no floor that goes on");
    }
    FloorRun& run = found->second;
    const Rules::MazeEntry& maze = backend.Get<BackendRules>().Get<Rules::MazeRegistry>()->GetSingleton();
    // Worked out from the progress as stored before this floor's events, so the record and the
    // next floor are judged against what the player had before the run.
    const MazeFloorCompletionResult result = Rules::MazeCompletionUtils::CalculateResult(
        run.FloorIndex, duration, maze, *backend.Get<BackendMetaStore>().Get<State::MazeProgressState>(user));
    // Stored before the room is told: a client that sees the floor completed and asks for its
    // reward at once finds it in the run.
    Reward(user, run, result, Rules::MazeCompletionUtils::GetStoreEventsByResult(run.FloorIndex, duration, result));
    ++Completed;
    // A list of one, since a run has a single player. The flags are those of the result that was
    // just stored.
    Tell(run, {{.Target = user,
                .Duration = duration,
                .IsSuccess = result.IsSuccess,
                .IsNewRecord = result.IsNewRecord,
                .IsNextFloorOpened = result.IsNextFloorOpened}});
    return result;
}

// The floor's end, the next floor and the record with it, and what the reward rule gives for it, are one change.
void BackendMaze::Reward(Core::UserId user, FloorRun& run, const MazeFloorCompletionResult& result,
                         const StoreEvents& progress) {
    BackendRules& rules = backend.Get<BackendRules>();
    // The rewards service is registered in this operation's own tree, so the one resolved below
    // belongs to the same operation that is committed.
    BackendOperation player(rules, user, [](DependencyTree& tree) { tree.Register<Rules::MazeRewardsService>(); });
    // Dispatched before the rewards are worked out, so the reward rule runs on a store that
    // already has the floor's end in it. For a give-up the list is empty and the progress stays as
    // it was.
    player.Store().Dispatch(progress);
    const Rules::MazeFloorRewards rewards =
        player.Group().Cast<Rules::IMazeRewardsService>()->GiveRewardsToPlayer(run.FloorIndex, result);
    player.Commit();
    // Written after the commit: if the rule or the commit throws, the run still counts as going on
    // and can be ended again.
    run.Result = result;
    run.Rewards = rewards;
    ++Rewarded;
    Rewards.push_back(rewards);
    State::ItemList items{rewards.CommonReward, rewards.MilestoneReward};
    // The common and milestone rewards are passed on whatever their counts are; the rare one joins
    // them only when there is one.
    if (rewards.RareReward) {
        items.push_back(*rewards.RareReward);
    }
    rules.Grant(items);
}

int BackendMaze::FloorsOpened() const {
    // Counts rewards and not runs: those whose common reward is empty are left out. Common counts
    // of 3, 0 and 1 give 2.
    return static_cast<int>(std::ranges::count_if(
        Rewards, [](const Rules::MazeFloorRewards& rewards) { return rewards.CommonReward.Count > 0; }));
}

// The player's seat stays: the client leaves the room by itself when it goes on to its next match.
void BackendMaze::Leave(Core::UserId user) {
    const auto found = runs.find(user);
    if (found == runs.end()) {
        return;
    }
    // The fight ends first, so its callback can no longer complete a floor for a player who has
    // moved on.
    found->second.Fight = nullptr;
    // The client is kept and not disposed, so it stays joined to the old room until this object is
    // destroyed.
    retired.push_back(found->second.Member);
    runs.erase(found);
}

// The reward of a floor that ended was given with its end, and is told again as often as it is asked for. A run that
// the computation has not ended ends by the client's word only as a give-up: no flags, and the stage where it happened.
void BackendMaze::ServeRewards() {
    backend.Serve(Rewards::MazeRewardPublicService::GiveReward,
                  [this](const Rewards::GiveRewardRequest& request, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      const auto found = runs.find(user);
                      // Only the current run can be asked about. Once the player has entered
                      // another floor, the reward of the one before is refused here.
                      if (found == runs.end() || found->second.FloorIndex != request.floorindex()) {
                          throw RpcException(StatusCode::FailedPrecondition, "The player ran no such floor");
                      }
                      FloorRun& run = found->second;
                      if (!run.Rewards) {
                          const std::int32_t stage = request.deathstage();
                          // Stages from Small to Big mark a give-up. Any other value means that
                          // the client takes the floor for completed while nothing has ended it
                          // here, so the request is refused and the run goes on.
                          if (stage < static_cast<int>(MazeStage::Small) || stage > static_cast<int>(MazeStage::Big)) {
                              throw RpcException(StatusCode::FailedPrecondition, "The floor has not ended");
                          }
                          // Everything but the stage keeps its default, and no progress events go
                          // with it, so a give-up opens no floor and sets no record. It fills in
                          // the run's rewards, so a second request gets the same answer even if it
                          // names another stage.
                          Reward(user, run, {.DeathStage = static_cast<MazeStage>(stage)}, {});
                      }
                      return ReplyOf(*run.Rewards);
                  });
}

// The season's reward, by the shared rule on what the backend stores: paid once, and answered as the rule's result,
// which for a season whose reward was collected already gives nothing.
void BackendMaze::ServeSeasonReward() {
    backend.Serve(Rewards::GoodsPackMazeSeasonRewardsService::CollectSeasonReward,
                  [this](const Rewards::CollectMazeSeasonRewardsRequest&, const BackendCall& call) {
                      BackendRules& rules = backend.Get<BackendRules>();
                      BackendOperation player(rules, backend.Get<BackendUsers>().UserOf(call));
                      // Unpacking service, store and season progress all come from one operation,
                      // so the collected mark and the items are stored together by the commit or
                      // not at all.
                      const Rules::MazeSeasonResultData result = Rules::GoodsPackMazeOperations::CollectSeasonReward(
                          player.Store(), *player.Group().Cast<Rules::IGoodsPackUnpackingService>(),
                          player.Get<State::MazeSeasonProgressState>());
                      player.Commit();
                      rules.Grant(result.UnpackingResult);
                      // Counts answered requests: one that gives nothing because the season was
                      // already collected adds to it as well.
                      ++SeasonRewardsCollected;
                      return ReplyOf(result);
                  });
}

void ChooseTheFirstClass(TestBackend& backend, Core::UserId user) {
    // Takes the first entry in the registry's own order, so the registry must hold at least one
    // class: begin is dereferenced without a check.
    const auto [first, entry] = *backend.Get<BackendRules>().Get<Rules::ClassConfigRegistry>()->begin();
    // Both events go in as one change, the opening ahead of the choice, so the class is already
    // open when it becomes the current one.
    backend.Get<BackendMetaStore>().Change(
        user, {State::PlayerClassOpenedEvent{.ClassId = first}, State::PlayerClassChangedEvent{.ClassId = first}});
}

} // namespace Orvane::Testing
