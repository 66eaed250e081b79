#include "support/backend/backend_maze_floor.h"

#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/server_time_provider.h"
#include "battle/locations/modifiers/systems/location_modifier_effect_authoring.h"
#include "core/container/static_group.h"
#include "model/locations/current_location_data.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "rules/locations/modifiers/location_modifier_sources.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_registry.h"
#include "support/backend/backend_rules.h"
#include "support/container/heard.h"

namespace Orvane::Testing {
namespace {

using namespace Battle;

// A player's use of the altar or the way on reaches this member only as the parameters of the player's object, which
// the interaction's own systems switch off in the next fixed step. So it is answered as the frame begins, by the rules
// that the cast follows on the player's own member: the way on pauses the floor's clock, and the altar of a cleared
// floor ends it, once.
class ReplicaInteractionSystem final : public System {
    void OnCreate() override { Require<MazeFloor, MazeFloorStage, ServerTimeProvider, BattleGroup>(); }

    void OnUpdate() override {
        for (const InteractActionParameters& interaction : interacting) {
            if (interaction.Id == InteractionUtils::MazeTeleportId) {
                MazeFloorTimerUtils::CreatePauseRequest(Commands(Sync::EndOfSimulation),
                                                        MazeFloorTimerUtils::ParametersOf(*this).TransitionTimeout);
            } else if (interaction.Id == InteractionUtils::MazeAltarId && !isEnded) {
                isEnded = true;
                EndTheFloor();
            }
        }
    }

    void EndTheFloor() {
        std::vector<UserIdComponent> users;
        for (const UserIdComponent& user : players) {
            users.push_back(user);
        }
        const Entity stage = SingletonEntity<MazeFloorStage>();
        if (MazeFloorCompletionUtils::ValidateCompletion(Singleton<MazeFloor>(), Get<MazeFloorStage>(stage),
                                                         Get<CompletedArenasCount>(stage), users)) {
            const auto now = static_cast<float>(Singleton<ServerTimeProvider>().Time);
            Singleton<BattleGroup>().Send(CompleteMazeFloorRequest{.CompletionTime = now});
        }
    }

    bool isEnded = false;
    Query<InteractActionParameters, With<Player, Replica>, Without<Self>> interacting{*this};
    Query<UserIdComponent, With<Player>> players{*this};
};

} // namespace

MazeFloorMember::MazeFloorMember(BackendRules& rules, Ref<Relay::NetworkClient> client, std::uint16_t floorIndex,
                                 std::vector<Core::LocationId> stages, Completion completed)
    : RoomMember(rules, std::move(client), "Maze floor member"),
      stages(std::move(stages)),
      completed(std::move(completed)),
      state(MakeRef<Rules::MazeFloorState>(floorIndex, static_cast<int>(this->stages.size()))) {
    BuildStage(0);
}

// As the client makes a stage of local play: the location's singletons, the floor from its state, and the effects of
// the maze's modifiers, which reach the room's clients as those of a computed battle do.
void MazeFloorMember::BuildStage(int index) {
    stageIndex = index;
    const Core::LocationId stage = At(stages, static_cast<std::size_t>(index));
    Open(stage);
    state->ChangeCurrentStageIndex(index);
    MazeBattleControllerUtils::InitMazeFloorBattle(World(), state, *GameRules().Get<Rules::MazeRegistry>());

    const Ref<Rules::LocationModifierRegistry> registry = GameRules().Get<Rules::LocationModifierRegistry>();
    const auto modifiers = MakeRef<Rules::LocationModifierProvider>(
        registry, MakeRef<Rules::LocationModifierTriggerChanceMultiplier>(registry),
        std::vector<Ref<Rules::ILocationModifierBySourceProvider>>{MakeRef<Rules::LocationModifierMazeProvider>(
            GameRules().Get<Rules::MazeRegistry>(), GameRules().Get<Rules::MazeBiomLocationsRegistry>())});
    const auto location = MakeRef<Model::CurrentLocationData>(stage, 0, state->FloorIndex, DateTime::UtcNow());
    LocationModifierEffectAuthoring::Lay(
        World(), LocationModifierEffectAuthoring::SelectEffects(*location, *modifiers, *registry));
}

void MazeFloorMember::PrepareBattle(SceneObject& battle) {
    heardRequests = battle.AddComponent<Heard<CompleteMazeFloorRequest>>();
}

void MazeFloorMember::PrepareWorld(Ecs::World& opened) {
    opened.AddSystem(Ecs::SystemEntry::Of<ReplicaInteractionSystem>().In<InitializationGroup>());
}

void MazeFloorMember::OnFrame() {
    if (heardRequests && !heardRequests->Events.empty()) {
        const float time = heardRequests->Events.front().CompletionTime;
        heardRequests->Events.clear();
        completed(Rules::MazeCompletionUtils::CalculateDuration(*state, time));
    }
    TryReport();
    const std::optional<Core::LocationId> next = Authority().AgreedStage();
    if (next && stageIndex + 1 < static_cast<int>(stages.size()) && *next == stages[stageIndex + 1]) {
        Leave();
        heardRequests = nullptr;
        BuildStage(stageIndex + 1);
    }
}

void MazeFloorMember::ReportFloorCompleted(const MazeFloorCompletedList& results) {
    report = results;
    TryReport();
}

void MazeFloorMember::TryReport() {
    if (report && World().HasSingleton<MazeFloor>() &&
        ObjectIdOf(World(), World().SingletonEntity<MazeFloor>()) != Relay::NetworkObjectId::Empty) {
        Authority().ReportFloorCompleted(*report);
        report.reset();
    }
}

} // namespace Orvane::Testing
