/*
 * Updates the stored states of other players and supplies defaults for what is not held.
 * AnotherUserUpdatedEvent replaces one state in a user's map and raises its revision. GetDefault
 * serves three prepared states, and creates any other type on demand in the same map.
 */
#include "model/another_users/another_users_state.h"

#include "platform/base/process_state.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/value.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_state.h"

namespace Orvane::Model {

namespace {

// The class that a player without loaded data is shown in: the first start class of the game.
constexpr Core::ClassId DefaultClassId(226754721);
constexpr int DefaultOfflineDays = 30;

struct DefaultStates {
    OrderedMap<Type, Ref<IMutableState>> States;

    DefaultStates() {
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = DefaultClassId;
        classes->ClassLevels.Set(DefaultClassId, 1);
        classes->ClassRanks.Set(DefaultClassId, 1);
        States.Add(TypeOf<State::PlayerClassState>(), classes);
        States.Add(TypeOf<State::PlayerState>(), MakeRef<State::PlayerState>());
        const auto online = MakeRef<State::LastOnlineTimeState>();
        // Fixed when the defaults are built: 30 days before that moment, not before each read.
        online->LastOnlineTime = DateTime::UtcNow() - TimeSpan::FromDays(DefaultOfflineDays);
        States.Add(TypeOf<State::LastOnlineTimeState>(), online);
    }
};

} // namespace

void AnotherUserUpdatedEvent::ApplyTo(AnotherUsersState& state) const {
    if (!State) {
        return;
    }
    AnotherUserStateMap map;
    if (const AnotherUserStateMap* existing = state.Data.Find(UserId)) {
        map = *existing;
    }
    // A user's first update gives revision 1, which tells loaded data from the defaults at
    // revision 0. After a removal the count starts again.
    ++map.Revision;
    // Kept under the object's own class, not IMutableState, because TryGetSnapshot looks it up by
    // the concrete type.
    map.Map.Set(ClassOf(*State), State);
    state.Data.Set(UserId, std::move(map));
}

namespace AnotherUsersStateExtension {

const std::vector<Type>& StateTypes() {
    static const std::vector<Type> types{TypeOf<State::PlayerState>(), TypeOf<State::PlayerClassState>(),
                                         TypeOf<State::LastOnlineTimeState>(), TypeOf<State::MazeProgressState>()};
    return types;
}

Ref<IMutableState> GetDefault(Type stateType) {
    auto& defaults = ProcessState::Get<DefaultStates>().States;
    if (const Ref<IMutableState>* found = defaults.Find(stateType)) {
        return *found;
    }
    // MazeProgressState, for one, has no prepared default and is created here on the first
    // request.
    Ref<IMutableState> created = stateType.Create().AsRef<IMutableState>();
    defaults.Add(stateType, created);
    return created;
}

} // namespace AnotherUsersStateExtension

} // namespace Orvane::Model
