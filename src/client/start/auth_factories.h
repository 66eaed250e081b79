/*
 * Defines an abstract factory for platform accounts with one final class per provider, so that the
 * sign-in flow can run without knowing which provider is at work. The caller picks a factory,
 * signs in on the device with its first product, and then creates the registrar and the token
 * storage over one connector. All three should come from the same factory, since each belongs to
 * one provider's accounts.
 */
#pragma once

#include "platform/base/object.h"
#include "services/declarations.h"

namespace Orvane::Services {
class IAuthProviderSignIn;
class ITokenStorage;
} // namespace Orvane::Services

namespace Orvane::Client {

// The kit of one platform's accounts: its sign-in on the device, and its login and token on the backend.
class IAuthFactory : public virtual Object {
public:
    // Takes no connector, so the device sign-in can run before any backend part is created.
    virtual Ref<Services::IAuthProviderSignIn> CreateSignIn() = 0;
    // The implementations build a new registrar on each call, so two calls give two objects that
    // share just the connector.
    virtual Ref<Services::IProviderRegistrar> CreateProviderRegistrar(Ref<Services::ClusterConnector> connector) = 0;
    // Keeps the platform account's record and leaves the session token to `defaultTokenStorage`.
    virtual Ref<Services::IProviderTokenStorage>
    CreateProviderTokenStorage(Ref<Services::ClusterConnector> connector,
                               Ref<Services::ITokenStorage> defaultTokenStorage) = 0;
};

// Has no support check, unlike the two below: the platform name alone decides for it.
class AppleAuthFactory final : public IAuthFactory {
public:
    Ref<Services::IAuthProviderSignIn> CreateSignIn() override;
    Ref<Services::IProviderRegistrar> CreateProviderRegistrar(Ref<Services::ClusterConnector> connector) override;
    Ref<Services::IProviderTokenStorage>
    CreateProviderTokenStorage(Ref<Services::ClusterConnector> connector,
                               Ref<Services::ITokenStorage> defaultTokenStorage) override;
};

class GoogleAuthFactory final : public IAuthFactory {
public:
    // Static, because the answer is needed before a factory exists: on Android, false leads to no
    // factory at all.
    static bool IsSupportedOnDevice();

    Ref<Services::IAuthProviderSignIn> CreateSignIn() override;
    Ref<Services::IProviderRegistrar> CreateProviderRegistrar(Ref<Services::ClusterConnector> connector) override;
    Ref<Services::IProviderTokenStorage>
    CreateProviderTokenStorage(Ref<Services::ClusterConnector> connector,
                               Ref<Services::ITokenStorage> defaultTokenStorage) override;
};

// Complete, though no start chooses it.
class HuaweiAuthFactory final : public IAuthFactory {
public:
    static bool IsSupportedOnDevice();

    Ref<Services::IAuthProviderSignIn> CreateSignIn() override;
    Ref<Services::IProviderRegistrar> CreateProviderRegistrar(Ref<Services::ClusterConnector> connector) override;
    Ref<Services::IProviderTokenStorage>
    CreateProviderTokenStorage(Ref<Services::ClusterConnector> connector,
                               Ref<Services::ITokenStorage> defaultTokenStorage) override;
};

} // namespace Orvane::Client
