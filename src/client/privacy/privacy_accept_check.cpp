/*
 * Holds the start until the stored versions of the three documents reach the configured ones. The
 * state loaded for the user is checked first, and when it suffices the player is asked nothing.
 * Otherwise a request is registered for the screen, and the store is polled until the acceptance
 * shows up there. Both ways end in Completed.
 */
#include "client/privacy/privacy_accept_check.h"

#include "core/store/store.h"
#include "model/user/user_storage.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/time/time_span.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client::Privacy {
namespace {

constexpr double PollSeconds = 0.1;

} // namespace

bool PrivacyUtils::IsLicenseAccepted(const State::StoredPrivacyState& privacyState,
                                     const Rules::PrivacyConfigEntry& config) {
    // With version 3 configured, a stored 2 is refused while 3 and 4 pass.
    return privacyState.LicenseAgreementVersion >= config.LicenseAgreement.Version;
}

bool PrivacyUtils::IsPrivacyAccepted(const State::StoredPrivacyState& privacyState,
                                     const Rules::PrivacyConfigEntry& config) {
    return privacyState.PrivacyPolicyVersion >= config.PrivacyPolicy.Version;
}

bool PrivacyUtils::IsGameRuleAccepted(const State::StoredPrivacyState& privacyState,
                                      const Rules::PrivacyConfigEntry& config) {
    return privacyState.GameRulesVersion >= config.GameRules.Version;
}

bool PrivacyUtils::IsAccepted(const State::StoredPrivacyState& privacyState, const Rules::PrivacyConfigEntry& config) {
    return IsLicenseAccepted(privacyState, config) && IsPrivacyAccepted(privacyState, config) &&
           IsGameRuleAccepted(privacyState, config);
}

// The entry is copied here, so the whole wait compares against one set of versions.
PrivacyAcceptCheckActivator::PrivacyAcceptCheckActivator(const Rules::PrivacyConfigRegistry& config, Ref<IStore> store,
                                                         Ref<State::IMetaStoreService> service,
                                                         Ref<Model::IUserIdProvider> userIdProvider,
                                                         Ref<Services::MetaStoreEventSourcingMiddleware>)
    : store(std::move(store)),
      service(std::move(service)),
      userIdProvider(std::move(userIdProvider)),
      config(config.GetSingleton()) {}

Task<> PrivacyAcceptCheckActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    const Core::UserId userId = userIdProvider->GetUserId();
    const Ref<State::StoredPrivacyState> loaded =
        co_await State::LoadStatesForUserOrDefault<State::StoredPrivacyState>(*service, userId, cancellation.Token());
    // A null result is treated as not accepted and leads to the request.
    if (loaded && PrivacyUtils::IsAccepted(*loaded, config)) {
        tree.Register<Completed>();
        co_return;
    }
    // Must come before the loop, which waits for the acceptance that the screen sends.
    tree.Register<PrivacyAcceptanceRequest>();
    while (true) {
        const Ref<State::StoredPrivacyState> current = store->Get<State::StoredPrivacyState>();
        // A store without the state yet is judged by a default one.
        if (PrivacyUtils::IsAccepted(current ? *current : State::StoredPrivacyState(), config)) {
            tree.Register<Completed>();
            co_return;
        }
        // Gives the frame back between checks, which come about ten times a second.
        co_await FrameAwaitable::WaitAsync(TimeSpan::FromSeconds(PollSeconds));
    }
}

} // namespace Orvane::Client::Privacy
