#include "support/computing_member/computing_member.h"

#include "battle/core/allies/ally_components.h"
#include "battle/core/match/match_template.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/replication/network_events.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "core/network/send_event.h"

namespace Orvane::Testing {
namespace {

using namespace Battle;

constexpr float SecondsToVote = 30;
// How long the members see that the party goes on before the room moves it.
constexpr float SecondsToShowTheResult = 2;

// A singleton, from OpenMatch on.
struct OpenedMatch {
    Relay::NetworkObjectId Object;
    StageSwitchState Vote;
    // World time at which the vote's current step ends.
    double StepEndsAt = 0;
    // The stage the last vote that said yes has moved the match to; none until one has.
    std::optional<Core::LocationId> MovedTo;
};

template <class Request>
void SpawnAskedUnit(const EntityManager& entities, CommandBuffer& commands, const Request& request) {
    SpawnUtils::SpawnUnit(commands, entities.Singleton<UnitBlueprints>().SelfUnit,
                          SpawnUtils::SelfSpawnUnitRequestComponents(),
                          SpawnUtils::SpawnParameters(request.UnitId, {}, {}, request.Position, request.EulerY));
}

class AnswerRequestsSystem final : public ReceiveSystemBase {
    void OnUpdate() override {
        CommandBuffer& commands = GroupCommands();
        Answer<SpawnUnitNetworkEvent>([&](const auto& request) { SpawnAskedUnit(*this, commands, request); });
        Answer<ScenarioSpawnUnitNetworkEvent>([&](const auto& request) { SpawnAskedUnit(*this, commands, request); });
        Answer<SpawnAllyNetworkEvent>([&](const SpawnAllyNetworkEvent& request) {
            SpawnUtils::SpawnAlly(commands, Singleton<UnitBlueprints>().SelfAlly,
                                  SpawnUtils::SelfSpawnAllyRequestComponents(), {request.Position}, request.AllyId,
                                  request.AutoBalance);
        });
        Answer<ResetLocationNetworkEvent>([&](const auto&) { commands.CreateEntityWith(ResetLocationRequest{}); });
        Answer<DebugRemoveAlliesNetworkEvent>([&](const auto&) { commands.CreateEntityWith(AlliesDespawnRequest{}); });
        Answer<MazeResurrectNetworkEvent>([&](const MazeResurrectNetworkEvent& request) {
            MazeBattleUtils::CreatePlayerResurrectedEvent(commands, request.IsPaid);
        });
        // A ping comes back on the object it came on, its seed negated.
        for (const auto& [object, ping] : Reader().GetEvents<PingNetworkEvent>(PingNetworkEvent::EventId)) {
            Core::SendEvent(*Singleton<NetworkClientComponent>().Value, object, PingNetworkEvent{-ping.Seed});
        }
    }

    template <class Request>
    void Answer(auto&& answer) {
        for (const auto& command : Reader().GetEvents<Request>(Request::EventId)) {
            answer(command.Data);
        }
    }
};

bool IsUnanimous(const StageSwitchState& vote) {
    for (int slot = 0; slot < vote.PlayerCount; ++slot) {
        if (!vote.PlayerVotes.Get<PlayerVote>(slot).HasAccepted) {
            return false;
        }
    }
    return true;
}

// A vote gathers yeses until all have said yes, when it shows for a while that the party goes on and then ends, or
// until its time runs out, when it ends at once: the members have one text for a result, and it is the yes. A member
// keeps the vote it last heard from one stage to the next and takes a vote to begin only after an ended one, so the
// room writes the end together with the move to the stage, where the member leaving the stage still reads it.
class CountVotesSystem final : public ReceiveSystem<SwitchStageNetworkEvent> {
    void OnCreate() override { Require<OpenedMatch>(); }

    void OnUpdate() override {
        ReceiveSystem::OnUpdate();
        OpenedMatch& match = WriteSingleton<OpenedMatch>();
        if (match.Vote.Step == StageSwitchStep::Inactive || ElapsedTime() < match.StepEndsAt) {
            return;
        }
        End(match);
        Writer().SetStructure(match.Object, MatchTemplate::StageSwitchState, match.Vote);
    }

    void Set(CommandBuffer&, Entity player, const SwitchStageNetworkEvent& event) override {
        OpenedMatch& match = WriteSingleton<OpenedMatch>();
        if (match.Vote.Step == StageSwitchStep::ShowingResult) {
            return;
        }
        if (match.Vote.Step == StageSwitchStep::Inactive) {
            match.Vote = NewVote(event.TargetLocationId);
            match.StepEndsAt = ElapsedTime() + SecondsToVote;
        }
        StageSwitchState& vote = match.Vote;
        for (int slot = 0; slot < vote.PlayerCount; ++slot) {
            auto ballot = vote.PlayerVotes.Get<PlayerVote>(slot);
            ballot.HasAccepted |= ballot.MemberId == ObjectIdOf(*this, player).MemberId();
            vote.PlayerVotes.Set(slot, ballot);
        }
        if (IsUnanimous(vote)) {
            ShowTheResult(match);
        }
        // Nobody else sees how a vote of one went: it moves on at once.
        if (vote.Step == StageSwitchStep::ShowingResult && vote.PlayerCount <= 1) {
            End(match);
        }
        Writer().SetStructure(match.Object, MatchTemplate::StageSwitchState, vote);
    }

    void ShowTheResult(OpenedMatch& match) const {
        match.Vote.Step = StageSwitchStep::ShowingResult;
        match.Vote.SecondsLeft = SecondsToShowTheResult;
        match.StepEndsAt = ElapsedTime() + SecondsToShowTheResult;
    }

    void End(OpenedMatch& match) const {
        if (IsUnanimous(match.Vote)) {
            match.MovedTo = Core::LocationId(match.Vote.TargetLocationId);
            Writer().SetLong(match.Object, MatchTemplate::StageId, match.MovedTo->Value);
        }
        match.Vote = StageSwitchState{};
    }

    Relay::Writer& Writer() const { return Singleton<NetworkClientComponent>().Value->Writer; }

    StageSwitchState NewVote(int locationId) const {
        StageSwitchState vote{StageSwitchStep::GatheringVotes, locationId, SecondsToVote};
        for (const Replica& player : players) {
            vote.PlayerVotes.Set(vote.PlayerCount++,
                                 PlayerVote{static_cast<std::uint16_t>(player.NetworkObject.ObjectId.MemberId())});
        }
        return vote;
    }

    Query<Replica, With<Player, UnitTag>, Without<Core::AllyId>> players{*this};
};

} // namespace

ComputingMember::ComputingMember(Ecs::World& world) : world(world) {
    world.CreateEntityWith(IsCalculatingAllowed{});
    world.AddSystem(Ecs::SystemEntry::Of<AnswerRequestsSystem>());
    world.AddSystem(Ecs::SystemEntry::Of<CountVotesSystem>());
}

void ComputingMember::OpenMatch(Core::LocationId stage) {
    const Relay::NetworkObject object = world.Singleton<NetworkClientComponent>()
                                            .Value->NewObjectBuilder(MatchTemplate::Id, AccessGroups::User)
                                            .SetLong(MatchTemplate::StageId, stage.Value)
                                            .SetStructure(MatchTemplate::StageSwitchState, StageSwitchState{})
                                            .Build();
    world.CreateEntityWith(OpenedMatch{object.ObjectId});
}

std::optional<Core::LocationId> ComputingMember::AgreedStage() const {
    const auto* match = world.FindSingleton<OpenedMatch>();
    return match ? match->MovedTo : std::nullopt;
}

void ComputingMember::DeleteOwnObjects() const {
    Relay::NetworkClient& client = *world.Singleton<NetworkClientComponent>().Value;
    for (const Replica& replica : Query<Replica, With<Self>>(world)) {
        if (replica.NetworkObject.ObjectId != Relay::NetworkObjectId::Empty) {
            client.Writer.Delete(replica.NetworkObject.ObjectId);
        }
    }
    if (const auto* match = world.FindSingleton<OpenedMatch>()) {
        client.Writer.Delete(match->Object);
    }
}

void ComputingMember::ReportFloorCompleted(const MazeFloorCompletedList& results) const {
    world.Singleton<NetworkClientComponent>().Value->Writer.SetStructure(
        ObjectIdOf(world, world.SingletonEntity<MazeFloor>()), MazeFloorTemplate::FloorCompleted, results);
}

} // namespace Orvane::Testing
