#pragma once

#include <optional>

#include "core/container/activator.h"
#include "core/container/injected.h"
#include "core/declarations.h"
#include "core/endpoints/router_url_settings.h"
#include "model/declarations.h"
#include "model/dialogs/yes_no_notification.h"
#include "services/declarations.h"

namespace Orvane::Client {

// Provides the geo lookup: the backend's, or in local play a stand-in that answers at once.
class GeoServiceActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Core::RouterUrlSettings> routerUrlSettings;

    ORVANE_FIELDS(routerUrlSettings)
};

// Settles where the client plays: locally, or in a data centre whose backend accepts this version.
class SelectServerActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    Task<bool> CheckIfUserFromRussiaAsync();
    static bool IsRussianCountry(const std::string& countryCode);
    static Task<std::optional<Services::CompatibilityResult>>
    IsCompatibleAsync(Ref<Services::ICompatibilityService> service);

private:
    Need<IStore> store;
    Need<Model::ServerSelectionState> serverSelectionState;
    Need<Core::OnlineServicesActivated> onlineServicesActivated;
    Need<Model::IGeoService> geoService;
    Ref<Core::RouterUrlSettings> routerUrlSettings;
    Model::YesNoNotificationLocalizationParameters duplicateSessionNotification;

    ORVANE_FIELDS(store, serverSelectionState, onlineServicesActivated, geoService, routerUrlSettings,
                  duplicateSessionNotification)
};

// What local play has in place of the services of a server.
class NoServerServicesInstaller {
public:
    static void Install(DependencyTree& tree);
};

// Queues sign-in and the services that need a signed-in connection.
class ServerServicesActivator final : public IDependencyActivator {
public:
    ServerServicesActivator(Ref<IDIDestroyTokenSource> destroyTokenSource, Ref<Services::StoreSerializer> serializer);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<IDIDestroyTokenSource> destroyTokenSource;
    Ref<Services::StoreSerializer> serializer;
};

} // namespace Orvane::Client
