/*
 * Reacts to a login of the same account on a different device by dropping the cluster connection
 * and showing a dialog. The dialog's parameters are built once, in the constructor, and reused for
 * each event. Activation registers a watch object that owns the activator and then subscribes to
 * the online service. The handler starts a static coroutine that disposes the connector,
 * dispatches the dialog and moves to the transition scene.
 */
#include "client/start/duplicate_session_activator.h"

#include "client/common/app_util.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/async/waits.h"
#include "services/grpc/cluster_connector.h"
#include "services/user/user_online_service.h"

namespace Orvane::Client {

ShowDuplicateSessionNotificationActivator::ShowDuplicateSessionNotificationActivator(
    Ref<Services::IUserOnlineService> userOnlineService, Ref<IStore> store,
    Ref<Configuration::ILocalizationProvider> localizationProvider, Ref<Services::ClusterConnector> clusterConnector,
    Model::YesNoNotificationLocalizationParameters localizationParameters)
    : userOnlineService(std::move(userOnlineService)),
      store(std::move(store)),
      clusterConnector(std::move(clusterConnector)),
      parameters(localizationParameters.GetParameters(
          *localizationProvider,
          {
              .OnApplyClick = [] { AppUtil::Restart(); },
              .OnCancelClick = [] { AppUtil::Quit("the player chose to quit, the game being open elsewhere"); },
          })) {
    // The player may only restart or quit: the back key closes the dialog through its back-trace registration, so
    // its back action shows the same question again at once.
    parameters.OnBackClick = [store = Handle<IStore>(this->store)] {
        // These parameters end up in the store's own state, so a strong Ref captured here would
        // make the store keep itself alive. The Handle avoids that cycle, and the back action does
        // nothing once the store is gone.
        if (const Ref<IStore> live = store.Lock()) {
            const Model::YesNoNotificationParameters shown = live->Get<Model::YesNoNotificationState>()->Parameters;
            live->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = shown});
        }
    };
}

namespace {

// Keeps the activator, and with it the handler, for as long as the static group lives.
struct DuplicateSessionWatch final : Object {
    explicit DuplicateSessionWatch(Ref<ShowDuplicateSessionNotificationActivator> activator)
        : Activator(std::move(activator)) {}

    // This Ref is the owning link: group to watch, watch to activator, activator to subscription.
    Ref<ShowDuplicateSessionNotificationActivator> Activator;
};

} // namespace

Task<> ShowDuplicateSessionNotificationActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register(MakeRef<DuplicateSessionWatch>(Ref<ShowDuplicateSessionNotificationActivator>(this)));
    subscription = userOnlineService->OnUserLoggedInOnDifferentDevice.Subscribe(
        this, &ShowDuplicateSessionNotificationActivator::OnUserLoggedInOnDifferentDevice);
    return {};
}

void ShowDuplicateSessionNotificationActivator::OnUserLoggedInOnDifferentDevice() {
    // The coroutine takes its arguments by value and is static, so it can finish even if this
    // activator is destroyed while it is suspended. Nothing awaits the returned task.
    LogoutAndShowNotificationAsync(store, clusterConnector, parameters);
}

Task<> ShowDuplicateSessionNotificationActivator::LogoutAndShowNotificationAsync(
    Ref<IStore> store, Ref<Services::ClusterConnector> clusterConnector,
    Model::YesNoNotificationParameters parameters) {
    // The event may be raised off the main thread, and the store and scene calls below have to run
    // on it.
    co_await SwitchToMainThread();
    clusterConnector->Dispose();
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = parameters});
    store->Dispatch(InitializeState(MakeRef<Model::LoadOperationsState>()));
    // The dispatches above get a frame to take effect before the scene changes.
    co_await NextFrame();
    AppUtil::ShowTransitionScene();
}

} // namespace Orvane::Client
