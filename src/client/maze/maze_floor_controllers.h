#pragma once

#include "client/match_flow/location_transitions.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/location_exit_operation.h"
#include "model/maze/maze_battle_events.h"
#include "model/maze/maze_battle_network_service.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {
class EcsWorld;
class MazeFloorCurrentStageState;
class PlayerBattleParametersState;
class PlayerEntity;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Model {
struct ArenaCompleted;
class IMazeAbilitiesRollService;
class LoadCompleted;
struct MazeAbilityState;
struct MazeFloorData;
struct UserStorage;
struct PlayerInGameState;
class IMatchSwitcher;
} // namespace Orvane::Model

namespace Orvane::Relay {
class NetworkClient;
}

namespace Orvane::Rules {
struct MazeAbilitiesRegistry;
class MazeFloorState;
struct MazeRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct MazeProgressState;
}

namespace Orvane::Client::MatchFlow {
class LocationExitService;
}

namespace Orvane::Client::Maze {

// Runs the maze's rules in a floor's location: a roll after each arena and the screen to choose, the taken abilities
// in the battle, no experience for kills, and a question before the player leaves the floor.
class MazeController final : public ObjectComponent, public Model::ILocationExitOperation {
public:
    int Priority() const override { return Model::LocationExitPriorities::MazeExitTrigger; }
    bool Interrupt() const override { return true; }
    void ExecuteLocationExit() override;

    // False when nothing can be rolled after the arena.
    bool TryRollAbilitiesForArena(int nextArenaIndex);

private:
    void Init() override;
    void OnLoadCompleted(const Model::LoadCompleted&) { UpdatePlayerMazeAbilities(); }
    void OnAbilitiesChanged(const StateChanged<Model::MazeAbilityState>&) { UpdatePlayerMazeAbilities(); }
    void OnArenaCompleted(const Model::ArenaCompleted& completed);
    void OnResurrection(const Model::InitMazeResurrection&);
    void OnExitClick();
    void UpdatePlayerMazeAbilities();
    // Stops with the scene, and opens the screen only while the choice is still open.
    Routine ShowSelectAbilityScreen();

    Need<IStore> store;
    Need<Model::IMazeAbilitiesRollService> rollService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::EcsWorld> world;
    Need<Battle::PlayerEntity> playerEntity;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Rules::MazeAbilitiesRegistry> mazeAbilitiesRegistry;
    Need<Model::MazeAbilityState> mazeAbilityState;
    Need<State::MazeProgressState> mazeProgressState;
    Need<Battle::PlayerBattleParametersState> playerBattleParametersState;
    Need<Battle::MazeFloorCurrentStageState> stageState;
    Need<MatchFlow::LocationExitService> locationExitService;
    Need<Model::MazeFloorData> mazeFloorData;
    Optional<Model::LoadCompleted> loadCompleted;
    Model::YesNoNotificationLocalizationParameters exitConfirmationParameters;
    float showScreenDelay = 0;

    ORVANE_FIELDS(store, rollService, localizationProvider, world, playerEntity, mazeRegistry, mazeAbilitiesRegistry,
                  mazeAbilityState, mazeProgressState, playerBattleParametersState, stageState, locationExitService,
                  mazeFloorData, loadCompleted, exitConfirmationParameters)
    ORVANE_HANDLERS((OnLoadCompleted, OnDefined), OnAbilitiesChanged, OnArenaCompleted, OnResurrection)
};

// Leads on to the floor's next stage once the stage is cleared and every rolled choice is taken.
class MazeFloorTransitionController final : public MatchFlow::LocationTransitionControllerBase {
    bool IsTransitionLocked() const override;
    Core::LocationId GetTargetLocation() const override;
    Routine GoToLocation() override;

    Need<Model::MazeAbilityState> mazeAbilityState;
    Need<Model::MazeFloorData> mazeFloorData;
    Need<Battle::MazeFloorCurrentStageState> stageState;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Optional<Core::NoServer> noServer;

    ORVANE_FIELDS(mazeAbilityState, mazeFloorData, stageState, matchSwitcher, noServer)
};

// Forgets the floor and its abilities when the player leaves the maze, but not on the way to the next stage.
class CleanMazeDataController final : public ObjectComponent {
    void Init() override;
    void OnDestroyed() override;

    Need<Model::MazeFloorData> mazeFloorData;
    Need<Rules::MazeFloorState> mazeFloorState;
    Need<IStore> store;
    Ref<Model::MazeFloorData> cachedData;
    Ref<Rules::MazeFloorState> cachedState;
    Ref<IStore> cachedStore;

    ORVANE_FIELDS(mazeFloorData, mazeFloorState, store)
};

// Online: counts the resurrection over the relay, and hands this player's floor result to the client.
class MazeBattleNetworkController final : public AutoDefineComponent, public Model::IMazeBattleNetworkService {
public:
    void SendMazeResurrectNetworkEvent(bool isPaid) override;

private:
    void OnFrame() override;

    Need<Model::PlayerInGameState> playerInGameState;
    Need<Relay::NetworkClient> client;
    Need<Model::UserStorage> userStorage;
    Not<Core::NoServer> noServer;

    ORVANE_FIELDS(playerInGameState, client, userStorage, noServer)
};

// Local play: the resurrection goes straight into the world.
class NoServerMazeBattleNetworkController final : public AutoDefineComponent, public Model::IMazeBattleNetworkService {
public:
    void SendMazeResurrectNetworkEvent(bool isPaid) override;

private:
    Need<Core::NoServer> noServer;
    Need<Battle::EcsWorld> world;

    ORVANE_FIELDS(noServer, world)
};

// Carries a resurrection into the battle.
class MazeBattleController final : public ObjectComponent {
    void OnResurrection(const Model::InitMazeResurrection& resurrection) {
        service->SendMazeResurrectNetworkEvent(resurrection.IsPaid);
    }

    Need<Model::IMazeBattleNetworkService> service;

    ORVANE_FIELDS(service)
    ORVANE_HANDLERS(OnResurrection)
};

} // namespace Orvane::Client::Maze
