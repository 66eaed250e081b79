#include "support/backend/backend_maze_floor.h"

#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/location_parameters.h"
#include "battle/core/world/server_time_provider.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "battle/locations/rooms/location_rooms.h"
#include "core/container/static_group.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_registry.h"
#include "support/backend/backend_rules.h"
#include "support/backend/location_ground.h"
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
    : rules(rules),
      client(std::move(client)),
      stages(std::move(stages)),
      completed(std::move(completed)),
      state(MakeRef<Rules::MazeFloorState>(floorIndex, static_cast<int>(this->stages.size()))) {
    BuildStage(0);
    frames = FrameLoop::Subscribe(Phase::EarlyUpdate, Action([this] { OnFrame(); }));
}

MazeFloorMember::~MazeFloorMember() {
    frames = {};
    if (world) {
        world->Dispose();
    }
    if (root) {
        root->Destroy();
    }
    if (ground) {
        ground->Destroy();
    }
}

// As the client makes a stage of local play: the location's singletons, then the floor from its state.
void MazeFloorMember::BuildStage(int index) {
    stageIndex = index;
    const Core::LocationId stage = At(stages, static_cast<std::size_t>(index));
    const Rules::LocationEntry& location = rules.Get<Rules::LocationRegistry>()->Get(stage);

    ground = LayTheGroundOf(location);

    // A root of its own that survives the client's loads, and whose groups see nothing of the client's.
    const Ref<SceneObject> made = SceneObject::CreateDetached(fmt::format("Maze floor member: {0}", location.Name));
    const Handle<GameGroup> game = made->AddComponent<GameGroup>();
    const Ref<SceneObject> battleObject = SceneObject::CreateDetached("Battle");
    const Handle<BattleGroup> battle = battleObject->AddComponent<BattleGroup>();
    heardRequests = battleObject->AddComponent<Heard<CompleteMazeFloorRequest>>();
    battleObject->SetParent(made.Get());
    Scenes::KeepAcrossLoads(*made);
    root = Handle<SceneObject>(made.Get());

    const auto initializer = MakeRef<EcsWorldInitializer>(MakeRef<UnitBlueprintComponents>());
    initializer->IsConnectedToServer = true;
    initializer->Registries = rules.Registries();
    initializer->Groups = {Handle<GroupComponent>(game.Get()), Handle<GroupComponent>(battle.Get())};
    world = initializer->CreateWorld(fmt::format("Maze floor member:{0}", location.Name));
    world->AddSystem(Ecs::SystemEntry::Of<ReplicaInteractionSystem>().In<InitializationGroup>());
    battle->Define(MakeRef<EcsWorld>(world));
    CreateNetworkClientEntity(*world, client);
    StartNetworkUpdates(*world);
    authority.emplace(*world);
    authority->OpenMatch(stage);

    world->CreateEntityWith(LocationParameters{stage, location.LocationKind, location.MatchType});
    world->CreateEntityWith(NavMeshOffset{});
    world->CreateEntityWith(AllowNavColliders{});
    world->CreateEntityWith(LocationRooms{location.Rooms, nullptr, nullptr});
    state->ChangeCurrentStageIndex(index);
    MazeBattleControllerUtils::InitMazeFloorBattle(*world, state, *rules.Get<Rules::MazeRegistry>());
    isFilled = false;
}

// The room forgets the stage: its objects go, as those of a member that leaves it.
void MazeFloorMember::EndStage() {
    authority->DeleteOwnObjects();
    client->Update();
    authority.reset();
    world->Dispose();
    world = nullptr;
    root->Destroy();
    ground->Destroy();
    heardRequests = nullptr;
}

void MazeFloorMember::OnFrame() {
    if (!isFilled && HasAPlayer()) {
        world->CreateEntityWith(ResetLocationRequest{});
        isFilled = true;
    }
    if (heardRequests && !heardRequests->Events.empty()) {
        const float time = heardRequests->Events.front().CompletionTime;
        heardRequests->Events.clear();
        completed(Rules::MazeCompletionUtils::CalculateDuration(*state, time));
    }
    TryReport();
    const std::optional<Core::LocationId> next = authority->AgreedStage();
    if (next && stageIndex + 1 < static_cast<int>(stages.size()) && *next == stages[stageIndex + 1]) {
        EndStage();
        BuildStage(stageIndex + 1);
    }
}

bool MazeFloorMember::HasAPlayer() const {
    return Ecs::Query<Ecs::With<Player, UnitTag>>(*world).Count() > 0;
}

void MazeFloorMember::ReportFloorCompleted(const MazeFloorCompletedList& results) {
    report = results;
    TryReport();
}

void MazeFloorMember::TryReport() {
    if (report && world->HasSingleton<MazeFloor>() &&
        ObjectIdOf(*world, world->SingletonEntity<MazeFloor>()) != Relay::NetworkObjectId::Empty) {
        authority->ReportFloorCompleted(*report);
        report.reset();
    }
}

} // namespace Orvane::Testing
