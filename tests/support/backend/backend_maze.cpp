#include "support/backend/backend_maze.h"

#include "configuration/core/item_registry.h"
#include "core/container/dependency_tree.h"
#include "core/time/time_provider_interface.h"
#include "rules/items/player_containers.h"
#include "rules/maze/config_registry_provider.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/rpc_exception.h"
#include "services/rooms/connection_wire.h"
#include "state/maze/maze_progress_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace Rooms = matches::mazerooms::public_;
namespace Rewards = meta::goodspack::public_;
using Rules::MazeFloorCompletionResult;
using Rules::MazeStage;
using Services::RpcException;
using Services::StatusCode;

Model::ConnectionParams ParamsOf(const Relay::ConnectionParameters& seat) {
    return {.OstrelServerGameHost = seat.ServerUdpHost,
            .OstrelServerGamePort = seat.ServerUdpPort,
            .PrivateMemberKey = seat.PrivateUserKey,
            .MemberId = seat.MemberId,
            .RoomId = seat.RoomId,
            .ConnectionId = seat.ConnectionId};
}

Rewards::GiveRewardResponse ReplyOf(const Rules::MazeFloorRewards& rewards) {
    using Services::Converter::Convert;
    Rewards::GiveRewardResponse reply;
    *reply.mutable_commonitem() = Convert(rewards.CommonReward);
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

} // namespace

BackendMaze::BackendMaze(TestBackend& backend) : backend(backend), relay(std::make_unique<LoopbackRelay>()) {
    BackendRules& rules = backend.Get<BackendRules>();
    locations = MakeRef<Rules::MazeLocationsProvider>(
        MakeRef<Rules::ConfigRegistryProvider<Rules::MazeRegistry>>(rules.Get<Rules::MazeRegistry>()),
        MakeRef<Rules::ConfigRegistryProvider<Rules::MazeBiomLocationsRegistry>>(
            rules.Get<Rules::MazeBiomLocationsRegistry>()));
    const Task<> built = locations->InitializeAsync();
    if (!built.IsCompleted()) {
        throw InvalidOperationException("The maze's locations were not built at once");
    }
    built.Result();
    ServeEntrance();
    ServeRewards();
}

BackendMaze::~BackendMaze() = default;

const BackendMaze::FloorRun* BackendMaze::RunOf(Core::UserId user) const {
    const auto found = runs.find(user);
    return found == runs.end() ? nullptr : &found->second;
}

// A floor above the highest opened one, or one on which no biome is open, cannot be entered. A new entrance leaves the
// run before it unrewarded.
void BackendMaze::ServeEntrance() {
    backend.Serve(Rooms::MazeRoomsPublicService::Enter, [this](const Rooms::EnterMazeRequest& request,
                                                                const BackendCall& call) {
        const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
        const int opened = backend.Get<BackendMetaStore>().Get<State::MazeProgressState>(user)->OpenedFloorIndex;
        Rooms::EnterMazeResponse reply;
        if (request.floorindex() < 0 || request.floorindex() > opened) {
            reply.set_error(true);
            return reply;
        }
        const auto floor = static_cast<std::uint16_t>(request.floorindex());
        const std::vector<Core::LocationId> stages = locations->GetLocations(floor);
        if (stages.empty()) {
            reply.set_error(true);
            return reply;
        }
        const Relay::ConnectionParameters seat = relay->AddMemberTo(relay->AddRoom());
        runs.insert_or_assign(user, FloorRun{.Floor = floor, .Stages = stages, .Seat = seat});
        ++Entered;
        Rooms::MazeEntranceData& entrance = *reply.mutable_entrancedata();
        *entrance.mutable_connection() = Services::ToWire(ParamsOf(seat));
        for (const Core::LocationId stage : stages) {
            entrance.add_locations(stage.Value);
        }
        entrance.set_locationrank(floor);
        return reply;
    });
}

MazeFloorCompletionResult BackendMaze::CompleteFloor(Core::UserId user, float duration) {
    const auto found = runs.find(user);
    if (found == runs.end() || found->second.Result) {
        throw InvalidOperationException("The player is on no floor that goes on");
    }
    FloorRun& run = found->second;
    BackendMetaStore& meta = backend.Get<BackendMetaStore>();
    const Rules::MazeEntry& maze = backend.Get<BackendRules>().Get<Rules::MazeRegistry>()->GetSingleton();
    const MazeFloorCompletionResult result = Rules::MazeCompletionUtils::CalculateResult(
        run.Floor, duration, maze, *meta.Get<State::MazeProgressState>(user));
    const StoreEvents events = Rules::MazeCompletionUtils::GetStoreEventsByResult(run.Floor, duration, result);
    if (!events.empty()) {
        meta.Change(user, events);
    }
    run.Result = result;
    ++Completed;
    return result;
}

// The floor's own end is the backend's to know. A give-up ends a run that the computation has not ended, with no
// flags and the stage where it happened.
MazeFloorCompletionResult BackendMaze::ResultToReward(Core::UserId user, std::uint32_t floor, std::int32_t deathStage) {
    const auto found = runs.find(user);
    if (found == runs.end() || found->second.Floor != floor) {
        throw RpcException(StatusCode::FailedPrecondition, "The player ran no such floor");
    }
    if (found->second.Result) {
        return *found->second.Result;
    }
    if (deathStage < static_cast<int>(MazeStage::Small) || deathStage > static_cast<int>(MazeStage::Big)) {
        throw RpcException(StatusCode::FailedPrecondition, "The floor has not ended");
    }
    return {.DeathStage = static_cast<MazeStage>(deathStage)};
}

void BackendMaze::ServeRewards() {
    backend.Serve(Rewards::MazeRewardPublicService::GiveReward, [this](const Rewards::GiveRewardRequest& request,
                                                                        const BackendCall& call) {
        const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
        const MazeFloorCompletionResult result = ResultToReward(user, request.floorindex(), request.deathstage());
        BackendRules& rules = backend.Get<BackendRules>();
        BackendOperation player(rules, user, [](DependencyTree& tree) { tree.Register<Rules::MazeRewardsService>(); });
        const Rules::MazeFloorRewards rewards =
            player.Group().Cast<Rules::IMazeRewardsService>()->GiveRewardsToPlayer(runs.at(user).Floor, result);
        player.Commit();
        runs.erase(user);
        ++Rewarded;
        Rewards.push_back(rewards);
        State::ItemList items{rewards.CommonReward, rewards.MilestoneReward};
        if (rewards.RareReward) {
            items.push_back(*rewards.RareReward);
        }
        rules.Grant(items);
        return ReplyOf(rewards);
    });
}

} // namespace Orvane::Testing
