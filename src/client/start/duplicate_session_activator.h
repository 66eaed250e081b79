#pragma once

#include "configuration/declarations.h"
#include "core/container/activator.h"
#include "core/declarations.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/base/signal.h"
#include "services/declarations.h"

namespace Orvane::Services {
class IUserOnlineService;
} // namespace Orvane::Services

namespace Orvane::Client {

// When the account has started a session on another device, this client lets go of the backend and offers only to
// start again or to quit.
class ShowDuplicateSessionNotificationActivator final : public IDependencyActivator {
public:
    ShowDuplicateSessionNotificationActivator(Ref<Services::IUserOnlineService> userOnlineService, Ref<IStore> store,
                                              Ref<Configuration::ILocalizationProvider> localizationProvider,
                                              Ref<Services::ClusterConnector> clusterConnector,
                                              Model::YesNoNotificationLocalizationParameters localizationParameters);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    static Task<> LogoutAndShowNotificationAsync(Ref<IStore> store, Ref<Services::ClusterConnector> clusterConnector,
                                                 Model::YesNoNotificationParameters parameters);

private:
    void OnUserLoggedInOnDifferentDevice();

    Ref<Services::IUserOnlineService> userOnlineService;
    Ref<IStore> store;
    Ref<Services::ClusterConnector> clusterConnector;
    Model::YesNoNotificationParameters parameters;
    Subscription subscription;
};

} // namespace Orvane::Client
