/*
 * Reports this session to the backend at a fixed interval and raises a signal when the answer
 * names another one. `Start` first repeats the report until one succeeds, whoever was online
 * before, and only then watches for a different session. The watch ends with the signal or with
 * cancellation. Both phases go through `UpdateOnlineStatusAsync`, which sends this session and
 * returns the previous one.
 */
#include "services/user/user_online_service.h"

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "services/contracts/user.online.public.pb.h"

namespace Orvane::Services {

UserOnlineServiceGrpcImpl::UserOnlineServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                                     Ref<Model::ISessionService> sessionService,
                                                     CancellationToken cancellationToken)
    : clusterConnector(std::move(clusterConnector)), session(sessionService->GetCurrentSession().Guid) {
    // Comes after the initialisers because the coroutine uses `clusterConnector` and `session`.
    Start(std::move(cancellationToken));
}

Task<> UserOnlineServiceGrpcImpl::Start(CancellationToken token) {
    co_await SetCurrentSessionOnlineAsync(token);
    while (!token.IsCancellationRequested()) {
        if (!co_await UpdateOnlineAndCheckForOtherSessionAsync(token)) {
            OnUserLoggedInOnDifferentDevice.Emit();
            co_return;
        }
    }
}

// A client that has just started takes the account over, whoever had it.
Task<> UserOnlineServiceGrpcImpl::SetCurrentSessionOnlineAsync(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            co_await UpdateOnlineStatusAsync(token);
            co_return;
        } catch (const OperationCanceledException&) {
            co_return;
        } catch (...) {
            Log::Warning(Describe(std::current_exception()));
        }
        // Stands after the handlers because C++ does not allow `co_await` inside a catch block.
        co_await DelayRealTime(UpdateInterval, token);
    }
}

Task<bool> UserOnlineServiceGrpcImpl::UpdateOnlineAndCheckForOtherSessionAsync(CancellationToken token) {
    try {
        // The wait comes first, since a report was tried just before: by
        // `SetCurrentSessionOnlineAsync` or by the previous round.
        co_await DelayRealTime(UpdateInterval, token);
        const auto previous = co_await UpdateOnlineStatusAsync(token);
        // No previous session, or our own, means that nobody has taken over. Both sides are
        // compared in the byte form in which the session was sent.
        if (previous && *previous != session.ToByteString()) {
            Log::Warning("Session has changed. Previous: {0} Current: {1}", Guid::FromBytes(*previous), session);
            co_return false;
        }
    } catch (...) {
        // A failed report says nothing about other devices, so the answer stays true and the
        // caller's loop tries again unless it was cancelled.
        Log::Warning(Describe(std::current_exception()));
    }
    co_return true;
}

Task<std::optional<std::string>> UserOnlineServiceGrpcImpl::UpdateOnlineStatusAsync(CancellationToken token) {
    user::online::public_::SessionGrpc sessionGrpc;
    sessionGrpc.set_guid(session.ToByteString());
    const auto previous =
        co_await clusterConnector->Call(user::online::public_::OnlinePublicService::UpdateOnline, sessionGrpc, token);
    co_return previous.has_value() ? std::optional(previous.value().guid()) : std::nullopt;
}

} // namespace Orvane::Services
