#pragma once

#include "core/container/activator.h"
#include "core/declarations.h"
#include "services/declarations.h"

namespace Orvane::Services {
class IAuth;
} // namespace Orvane::Services

namespace Orvane::Client {

class IAuthFactory;

// Signs the player in online, asks the backend whether they may enter, and then publishes the player and the
// connector, for which every service bound to the backend waits.
class AuthActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    static constexpr std::string_view Tag = "[AuthActivator]";

    AuthActivator(Ref<Services::AnonymousConnector> connector,
                  Ref<Services::ICompatibilityService> compatibilityService, Ref<IStore> store,
                  Ref<Core::OnlineServicesActivated> onlineServicesActivated);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Auth"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.06f; }

    Task<Ref<Services::IAuth>> DetermineAuthAsync(Ref<Services::ClusterConnector> clusterConnector);
    static bool HasAuth();
    static bool UseAnonymousSignIn();
    static Ref<IAuthFactory> CreateAuthMethodFactory();
    static Ref<Services::IAuth> CreateAnonymousAuth(Ref<Services::ClusterConnector> clusterConnector);
    static Ref<Services::IAuth> CreateProviderAuth(Ref<Services::IProviderRegistrar> registrar,
                                                   Ref<Services::IProviderTokenStorage> tokenStorage);

private:
    Ref<Services::AnonymousConnector> connector;
    Ref<Services::ICompatibilityService> compatibilityService;
    Ref<IStore> store;
    float progress = 0;
};

} // namespace Orvane::Client
