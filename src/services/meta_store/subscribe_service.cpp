/*
 * Keeps the listeners for each pair of player and state type, and turns their coming and going
 * into as few backend requests as possible. Subscribing asks only for pairs not yet requested, and
 * unsubscribing only reports pairs whose last listener left. Derived classes send these requests
 * and pass arriving states to the notifying method, which looks the listeners up by the state's
 * actual class.
 */
#include "services/meta_store/subscribe_service.h"

#include "platform/base/exception.h"
#include "platform/base/types/value.h"

namespace Orvane::Services {

Task<> AbstractSubscribeService::SubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes,
                                                OnStateChange listener) {
    // Checked before the map is touched, so a bad argument leaves no listener behind.
    ValidateArguments(stateTypes, listener);
    std::vector<Type> requested;
    for (const Type type : stateTypes) {
        Watch& watch = listenersByUserIdAndType.GetOrCreate({targetUserId, type});
        if (std::ranges::find(watch.Listeners, listener) == watch.Listeners.end()) {
            watch.Listeners.push_back(listener);
        }
        // Marked before the request is sent, so that a second subscriber arriving during the wait
        // does not send it again. If one listener follows state A and another then asks for A and
        // B, only B is requested.
        if (!std::exchange(watch.IsRequested, true)) {
            requested.push_back(type);
        }
    }
    if (requested.empty()) {
        co_return;
    }
    try {
        co_await SendSubscribeRequestAsync(targetUserId, requested);
    } catch (...) {
        for (const Type type : requested) {
            // Looked up afresh, since the entry may have been removed while the request was under
            // way.
            if (Watch* watch = listenersByUserIdAndType.Find({targetUserId, type})) {
                watch->IsRequested = false;
            }
        }
        throw;
    }
}

Task<> AbstractSubscribeService::UnSubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes,
                                                  OnStateChange listener) {
    ValidateArguments(stateTypes, listener);
    std::vector<Type> unwatched;
    for (const Type type : stateTypes) {
        Watch* watch = listenersByUserIdAndType.Find({targetUserId, type});
        if (!watch) {
            throw InvalidOperationException(
                "Attempt to unsubscribe from non-existent subscription. UserId: {0}, StateType: {1}", targetUserId,
                type.Name());
        }
        if (std::erase(watch->Listeners, listener) == 0) {
            throw InvalidOperationException(
                "Attempt to unsubscribe listener that was not subscribed. UserId: {0}, StateType: {1}", targetUserId,
                type.Name());
        }
        if (watch->Listeners.empty()) {
            // Removing the entry also drops its request mark, so the next subscriber asks the
            // backend again.
            listenersByUserIdAndType.Remove({targetUserId, type});
            unwatched.push_back(type);
        }
    }
    if (!unwatched.empty()) {
        co_await SendUnsubscribeRequestAsync(targetUserId, unwatched);
    }
}

Task<> AbstractSubscribeService::NotifyListenersAsync(Core::UserId userId, Ref<IStoredState> state) {
    if (!state) {
        co_return;
    }
    // The loop runs over a copy, so a listener may subscribe or unsubscribe while it is awaited.
    // One that is removed during the round is still called in it.
    for (const OnStateChange& listener : GetListeners(userId, ClassOf(*state))) {
        co_await listener(userId, state);
    }
}

void AbstractSubscribeService::ValidateArguments(const std::vector<Type>& stateTypes, const OnStateChange& listener) {
    // A listener whose owner is being destroyed tests false too, and must still be able to leave.
    if (listener.IsSameAs(OnStateChange())) {
        throw ArgumentNullException("listener");
    }
    for (const Type type : stateTypes) {
        if (!type) {
            throw ArgumentNullException("State type cannot be null (stateTypes)");
        }
        if (!type.Is(TypeId<IStoredState>())) {
            throw ArgumentException("Type {0} must implement IStoredState (stateTypes)", type.Name());
        }
    }
}

std::vector<ISubscribeService::OnStateChange> AbstractSubscribeService::GetListeners(Core::UserId userId,
                                                                                     Type stateType) const {
    // A pair nobody watches gives an empty list and adds no entry.
    return listenersByUserIdAndType.GetOrDefault({userId, stateType}).Listeners;
}

} // namespace Orvane::Services
