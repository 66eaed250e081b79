#pragma once

#include "core/container/activator.h"
#include "core/store/store.h"
#include "rules/client_core/privacy_config_registry.h"
#include "state/player/stored_privacy_state.h"

namespace Orvane::State {
class IMetaStoreService;
}

namespace Orvane::Model {
class IUserIdProvider;
}

namespace Orvane::Services {
class MetaStoreEventSourcingMiddleware;
}

namespace Orvane::Client::Privacy {

// Whether the player has accepted the current version of each document; a later version counts too.
namespace PrivacyUtils {

bool IsLicenseAccepted(const State::StoredPrivacyState& privacyState, const Rules::PrivacyConfigEntry& config);
bool IsPrivacyAccepted(const State::StoredPrivacyState& privacyState, const Rules::PrivacyConfigEntry& config);
bool IsGameRuleAccepted(const State::StoredPrivacyState& privacyState, const Rules::PrivacyConfigEntry& config);
bool IsAccepted(const State::StoredPrivacyState& privacyState, const Rules::PrivacyConfigEntry& config);

} // namespace PrivacyUtils

// Defined while the start waits for the player to accept the documents; the privacy screen shows itself for it.
class PrivacyAcceptanceRequest final : public Data {};

// Holds the start until the player has accepted the current documents, which the first scene waits for. It starts
// once the player's stored states are loaded and the store sends its stored events, so that an acceptance reaches the
// backend and is not overwritten by the loaded states.
class PrivacyAcceptCheckActivator final : public IDependencyActivator {
public:
    class Completed final : public Data {};

    PrivacyAcceptCheckActivator(const Rules::PrivacyConfigRegistry& config, Ref<IStore> store,
                                Ref<State::IMetaStoreService> service, Ref<Model::IUserIdProvider> userIdProvider,
                                Ref<Services::MetaStoreEventSourcingMiddleware> storedEventsSent);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<IStore> store;
    Ref<State::IMetaStoreService> service;
    Ref<Model::IUserIdProvider> userIdProvider;
    Rules::PrivacyConfigEntry config;
};

} // namespace Orvane::Client::Privacy
