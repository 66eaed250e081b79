/*
 * Binds each provider's factory to its own sign-in, registrar and token storage, with a new object
 * from every Create call. The factories keep no state, so the caller hands in the connector and
 * the default storage each time, and the products work together through these shared references.
 * The provider headers are included here, which keeps the concrete classes out of the factory
 * header.
 */
#include "client/start/auth_factories.h"

#include "services/entrance/providers/apple_account.h"
#include "services/entrance/providers/google_account.h"
#include "services/entrance/providers/huawei_account.h"

namespace Orvane::Client {

using namespace Services;

Ref<IAuthProviderSignIn> AppleAuthFactory::CreateSignIn() {
    return MakeRef<AppleProviderSignIn>();
}

Ref<IProviderRegistrar> AppleAuthFactory::CreateProviderRegistrar(Ref<ClusterConnector> connector) {
    return MakeRef<AppleRegistrarServiceGrpc>(connector);
}

// The default storage is passed on and not replaced: the caller's reference and the new object
// share it, so a token deleted through one is gone for the other.
Ref<IProviderTokenStorage> AppleAuthFactory::CreateProviderTokenStorage(Ref<ClusterConnector> connector,
                                                                        Ref<ITokenStorage> defaultTokenStorage) {
    return MakeRef<AppleTokenStorageGrpc>(connector, std::move(defaultTokenStorage));
}

// Forwards to GoogleUtils, so callers can ask without including the provider's header.
bool GoogleAuthFactory::IsSupportedOnDevice() {
    return GoogleUtils::IsSupportedOnDevice();
}

Ref<IAuthProviderSignIn> GoogleAuthFactory::CreateSignIn() {
    return MakeRef<GoogleProviderSignIn>();
}

Ref<IProviderRegistrar> GoogleAuthFactory::CreateProviderRegistrar(Ref<ClusterConnector> connector) {
    return MakeRef<GoogleRegistrarServiceGrpc>(connector);
}

Ref<IProviderTokenStorage> GoogleAuthFactory::CreateProviderTokenStorage(Ref<ClusterConnector> connector,
                                                                         Ref<ITokenStorage> defaultTokenStorage) {
    return MakeRef<GoogleTokenStorageGrpc>(connector, std::move(defaultTokenStorage));
}

bool HuaweiAuthFactory::IsSupportedOnDevice() {
    return HuaweiAuth::IsSupportedOnDevice();
}

Ref<IAuthProviderSignIn> HuaweiAuthFactory::CreateSignIn() {
    return MakeRef<HuaweiProviderSignIn>();
}

Ref<IProviderRegistrar> HuaweiAuthFactory::CreateProviderRegistrar(Ref<ClusterConnector> connector) {
    return MakeRef<HuaweiRegistrarServiceGrpc>(connector);
}

// Takes the same two arguments as the other providers, so a caller holding an IAuthFactory needs
// no special case.
Ref<IProviderTokenStorage> HuaweiAuthFactory::CreateProviderTokenStorage(Ref<ClusterConnector> connector,
                                                                         Ref<ITokenStorage> defaultTokenStorage) {
    return MakeRef<HuaweiTokenStorageGrpc>(connector, std::move(defaultTokenStorage));
}

} // namespace Orvane::Client
