/*
 * Picks a way to sign in, logs the player in and lets the start go on only if the compatibility
 * check passes. ActivateAsync takes an auth from the tree or asks DetermineAuthAsync, which tries
 * the platform's factory and can fall back to an anonymous account. The user's token goes to the
 * connector before the check, and the user and the connector are registered after it.
 */
#include "client/start/auth_activator.h"

#include "client/start/auth_factories.h"
#include "client/start/compatibility_activator_utils.h"
#include "core/container/markers.h"
#include "core/version/client_version.h"
#include "model/user/user_storage.h"
#include "platform/base/log.h"
#include "platform/device/crash_report.h"
#include "platform/device/device.h"
#include "services/entrance/anonymous_account.h"
#include "services/entrance/auth.h"
#include "services/grpc/cluster_connector.h"
#include "services/system/compatibility_service.h"

namespace Orvane::Client {

using namespace Services;

// OnlineServicesActivated is neither named nor kept: it serves purely as a condition for
// constructing the activator.
AuthActivator::AuthActivator(Ref<AnonymousConnector> connector, Ref<ICompatibilityService> compatibilityService,
                             Ref<IStore> store, Ref<Core::OnlineServicesActivated>)
    : connector(std::move(connector)), compatibilityService(std::move(compatibilityService)), store(std::move(store)) {}

Task<> AuthActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    // An auth already present in the target group is used as it is, and no platform sign-in is
    // tried.
    Ref<IAuth> auth = tree.TargetGroup().Cast<IAuth>();
    if (!auth) {
        auth = co_await DetermineAuthAsync(connector->Value);
        tree.Register(auth);
    }
    // Login and the check share the other half, so a refused client stays at 0.5.
    progress = 0.5f;

    const Model::UserAuthResult user = co_await auth->LoginOrRegisterUserAsync();
    Log::Info("{0} Auth succeeded for user {1}. Checking compatibility...", Tag, user.UserId.Guid.ToString());
    // Has to precede the registration of the connector below, or waiting services could get one
    // without the user's token.
    connector->Value->SetUserToken(user.Token);

    const CompatibilityResult result = co_await compatibilityService->CanEnterAsync();
    Log::Info("{0} Compatibility check result: {1}", Tag, result.Compatible);
    if (!result.Compatible) {
        CompatibilityActivatorUtils::ShowConnectionErrorOrUpdateDialogue(result, *store);
        // Returns with neither the user nor the connector registered, so the services that wait
        // for them do not start.
        cancellation.Cancel();
        co_return;
    }
    tree.Register(MakeRef<Model::UserStorage>(user));
    tree.Register(connector->Value);
    CrashReport::SetUserMetadata("UserId", user.UserId.Guid.ToString());
    progress = 1;
}

// Four cases end in anonymous auth: platform sign-in is not used, no factory fits, the sign-in
// fails, or linking fails. The others end in provider auth. Exceptions from the awaited calls are
// not caught here and reach the caller.
Task<Ref<IAuth>> AuthActivator::DetermineAuthAsync(Ref<ClusterConnector> clusterConnector) {
    if (UseAnonymousSignIn()) {
        co_return CreateAnonymousAuth(clusterConnector);
    }
    const Ref<IAuthFactory> factory = CreateAuthMethodFactory();
    if (!factory) {
        Log::Warning("[AuthActivator] No provider factory selected. Falling back to anonymous auth");
        co_return CreateAnonymousAuth(clusterConnector);
    }
    Log::Info("[AuthActivator] Selected auth factory: {0}", ClassOf(*factory).Name());
    const ProviderValidationResult signIn = co_await factory->CreateSignIn()->SignInAsync();
    if (!signIn.IsSuccess) {
        Log::Warning("[AuthActivator] Provider sign-in failed. Falling back to anonymous auth");
        co_return CreateAnonymousAuth(clusterConnector);
    }
    Log::Info("[AuthActivator] Provider sign-in succeeded");

    // This one object is queried and perhaps deleted below, and also serves the provider storage
    // as its default.
    const auto tokenStorage = MakeRef<TokenStorageGrpc>(clusterConnector);
    const Ref<IProviderTokenStorage> providerTokenStorage =
        factory->CreateProviderTokenStorage(clusterConnector, tokenStorage);
    const Ref<IProviderRegistrar> registrar = factory->CreateProviderRegistrar(clusterConnector);
    // Nothing to carry over: the provider storage already has its user, or the device holds no
    // token.
    if (providerTokenStorage->IsUserStored() || !tokenStorage->HasToken()) {
        co_return CreateProviderAuth(registrar, providerTokenStorage);
    }

    // An anonymous account on this device is carried over to the platform account.
    const TokenValidationResponse stored = co_await tokenStorage->ValidateAndGetStoredTokenAsync();
    // Both parts are needed, the user for the comparison and the Jwt for linking.
    if (!stored.User || !stored.Jwt) {
        co_return CreateProviderAuth(registrar, providerTokenStorage);
    }
    const Ref<IProviderRegistrar> providerRegistrar = factory->CreateProviderRegistrar(clusterConnector);
    // An empty id means that the platform account has no user yet and can be linked. If the stored
    // user is A and the linked one B, B wins and A's token is deleted.
    const std::string linkedUserId = co_await providerRegistrar->GetUserIdAsync();
    const std::string storedUserId = stored.User->Guid.ToString();
    if (linkedUserId == storedUserId) {
        co_return CreateProviderAuth(registrar, providerTokenStorage);
    }
    if (linkedUserId.empty()) {
        if (co_await providerRegistrar->LinkAsync(*stored.Jwt)) {
            co_return CreateProviderAuth(registrar, providerTokenStorage);
        }
        Log::Error("Could not link user to a {0}", providerRegistrar->ToString());
        // The stored token is left in place, so the player can go on with the anonymous account.
        co_return CreateAnonymousAuth(clusterConnector);
    }
    Log::Error("Dropping {0} in favour of {1} {2}", storedUserId, providerTokenStorage->ToString(), linkedUserId);
    // Awaited before the auth is handed out, since the provider storage shares this token storage
    // and could otherwise still meet the dropped user's token.
    co_await tokenStorage->DeleteAsync();
    co_return CreateProviderAuth(registrar, providerTokenStorage);
}

// Names the same platforms as CreateAuthMethodFactory, so a new one has to be added in both.
bool AuthActivator::HasAuth() {
    const std::string& platform = Device::Info().PlatformName;
    return platform == "Android" || platform == "iOS";
}

// Either lack is enough: an unsigned iOS build signs in anonymously, and so does a signed build on
// another platform.
bool AuthActivator::UseAnonymousSignIn() {
    return !HasAuth() || !Core::ClientVersionUtils::IsSignedBuild();
}

// Null means that no provider fits, which DetermineAuthAsync turns into anonymous auth.
Ref<IAuthFactory> AuthActivator::CreateAuthMethodFactory() {
    const std::string& platform = Device::Info().PlatformName;
    if (platform == "iOS") {
        return MakeRef<AppleAuthFactory>();
    }
    if (platform != "Android") {
        return nullptr;
    }
    if (GoogleAuthFactory::IsSupportedOnDevice()) {
        Log::Info("[AuthActivator] Google auth is supported on device");
        return MakeRef<GoogleAuthFactory>();
    }
    Log::Info("[AuthActivator] Google auth is not supported on device");
    return nullptr;
}

Ref<IAuth> AuthActivator::CreateAnonymousAuth(Ref<ClusterConnector> clusterConnector) {
    return MakeRef<AuthImpl>(MakeRef<TokenStorageGrpc>(clusterConnector),
                             MakeRef<AnonymousRegistrarServiceGrpc>(clusterConnector));
}

// Mind the order: the registrar comes first here, but AuthImpl takes the storage first.
Ref<IAuth> AuthActivator::CreateProviderAuth(Ref<IProviderRegistrar> registrar,
                                             Ref<IProviderTokenStorage> tokenStorage) {
    return MakeRef<AuthImpl>(std::move(tokenStorage), std::move(registrar));
}

} // namespace Orvane::Client
