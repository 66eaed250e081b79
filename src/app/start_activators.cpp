/*
 * Prepares what must exist before scenes can run: the clock, the interface states, the scene
 * loaders and the tutorial states. Services and loaders are handed on through the dependency tree,
 * while states go into the shared store by dispatch. The clock also reads the player's time state
 * from that store, so that state has to be there first.
 */
#include "app/start_activators.h"

#include "client/loading/content_scene_loader.h"
#include "configuration/core/core_registries.h"
#include "core/store/store.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/scene_loading.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/time/date_time.h"
#include "services/grpc/cluster_connector.h"
#include "services/time/time_provider.h"
#include "services/user/time_service.h"
#include "state/time/player_time_state.h"

namespace Orvane::App {

TimeProviderActivator::TimeProviderActivator(Ref<Services::AnonymousConnector> connector,
                                             Ref<Configuration::TimeRegistry> timeRegistry, Ref<IStore> store)
    : connector(std::move(connector)), timeRegistry(std::move(timeRegistry)), store(std::move(store)) {}

Task<> TimeProviderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    DateTime startTime;
    // In local play the connector's Value is never used and no request is made; otherwise
    // activation is suspended until the server has answered.
    if (connector->IsLocalPlay()) {
        startTime = DateTime::UtcNow();
    } else {
        startTime = co_await MakeRef<Services::TimeServiceGrpcImpl>(connector->Value)->GetServerTimeAsync();
    }
    const Ref<State::PlayerTimeState> playerTime = store->Get<State::PlayerTimeState>();
    const Handle<Services::TimeProvider> timeProvider =
        tree.TargetGroup().Owner().AddComponent<Services::TimeProvider>();
    // The clock is given its start time before it is registered, so whoever receives it from the
    // tree gets one that is already running from the right moment.
    timeProvider->InitStartTime(startTime, timeRegistry->GetSingleton(), *playerTime);
    tree.Register(timeProvider);
}

// New state objects are made on each call, so nothing is carried over from an earlier run.
void UIStatesActivator::Activate() {
    store->Dispatch(InitializeState(MakeRef<Model::UIStateQueueState>()));
    store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()));
    store->Dispatch(InitializeState(MakeRef<Model::NotificationState>()));
    store->Dispatch(InitializeState(MakeRef<Model::BackTraceState>()));
}

Task<> SceneLoaderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // Resolved once and given to both loaders, so that they work on the same current scene
    // instance.
    const Ref<Model::CurrentSceneInstance> current = currentSceneInstance;
    tree.Register(MakeRef<Client::Loading::ClassSelectionLoader>(classSelectionScene, classSelectionLogic, current));
    tree.Register(MakeRef<Client::Loading::GlobalMapLoader>(globalMapScene, globalMapLogic, current));
    return {};
}

// The tree is not used: these states are reached through the store alone.
Task<> TutorialActivator::ActivateAsync(DependencyTree&, CancellationTokenSource) {
    store->Dispatch(InitializeState(MakeRef<Model::FreeCraftRecipesState>()));
    store->Dispatch(InitializeState(MakeRef<Model::ActiveTutorialStepsState>()));
    store->Dispatch(InitializeState(MakeRef<Model::ActiveTutorialInteractionAreasState>()));
    return {};
}

} // namespace Orvane::App
