/*
 * Starts the match of a maze stage and publishes the run's floor data and floor state in the
 * static group. InitMazeMatch puts a MazeRunOwner on the caller's group, and that component keeps
 * the references needed to take both values out again. A second run on the same group reuses the
 * component, which withdraws the earlier pair before it defines the new one.
 */
#include "client/maze/maze_match_utils.h"

#include "core/container/static_group.h"
#include "model/maze/maze_floor_data.h"
#include "platform/scene/scene_object.h"
#include "rules/maze/maze_floor_state.h"

namespace Orvane::Client::Maze::MazeMatchUtils {
namespace {

// Stands beside a group and takes the values of its latest run out of the static group when the two are destroyed.
class MazeRunOwner final : public Component {
public:
    void Begin(std::uint16_t floorIndex, const std::vector<Core::LocationId>& stages) {
        // Must come first: once `data` and `state` are overwritten, the previous run's values can
        // no longer be withdrawn.
        End();
        data = MakeRef<Model::MazeFloorData>(floorIndex, stages);
        state = MakeRef<Rules::MazeFloorState>(floorIndex, CountOf(stages));
        StaticGroup::Instance()->Define(data);
        StaticGroup::Instance()->Define(state);
    }

private:
    void OnDestroyed() override { End(); }

    void End() {
        // The exchange empties the member, so a later End finds null and does nothing.
        Withdraw(std::exchange(data, {}));
        Withdraw(std::exchange(state, {}));
    }

    // Leaving the maze has usually done so already.
    template <class T>
    static void Withdraw(const Ref<T>& value) {
        const Handle<StaticGroup> group = StaticGroup::Instance();
        // The static group may be gone or hold another run's value by now; only the very object
        // defined here is removed.
        if (value && group && group->Cast<T>() == value) {
            group->Undefine(value);
        }
    }

    Ref<Model::MazeFloorData> data;
    Ref<Rules::MazeFloorState> state;
};

} // namespace

void GoToStage(Model::IMatchSwitcher& matchSwitcher, std::uint16_t floorIndex, Core::LocationId stage,
               Ref<Relay::NetworkClient> networkClient, Rules::MatchMakingSearchType searchType,
               std::uint64_t matchId) {
    matchSwitcher.GoToMatchAsync({
        .LocationId = stage,
        .LocationRank = floorIndex,
        .NetworkClient = std::move(networkClient),
        .MatchId = matchId,
        .MatchType = Rules::MatchType::Maze,
        .MatchMakingSearchType = searchType,
    });
}

void InitMazeMatch(std::uint16_t floorIndex, const std::vector<Core::LocationId>& stages, GroupComponent& group) {
    const Handle<MazeRunOwner> owner = group.GetComponent<MazeRunOwner>();
    (owner ? owner : group.Owner().AddComponent<MazeRunOwner>())->Begin(floorIndex, stages);
}

void StartMatch(std::uint16_t floorIndex, const std::vector<Core::LocationId>& stages, GroupComponent& group,
                Model::IMatchSwitcher& matchSwitcher, Ref<Relay::NetworkClient> networkClient,
                Rules::MatchMakingSearchType searchType, std::uint64_t matchId) {
    // Takes the first stage, so `stages` must hold at least one.
    GoToStage(matchSwitcher, floorIndex, FirstOf(stages), std::move(networkClient), searchType, matchId);
    InitMazeMatch(floorIndex, stages, group);
}

} // namespace Orvane::Client::Maze::MazeMatchUtils
