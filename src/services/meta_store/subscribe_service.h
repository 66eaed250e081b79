#pragma once

#include "core/ids/user_id.h"
#include "core/store/state.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Services {

// Follows the stored states of other players: friends, party members, whoever is on screen.
class ISubscribeService : public virtual Object {
public:
    using OnStateChange = Callback<Task<>(Core::UserId, Ref<IStoredState>)>;

    // The listener stays subscribed when the request fails; subscribing again repeats the request.
    virtual Task<> SubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes, OnStateChange listener) = 0;
    // Fails with InvalidOperationException for a listener that is not subscribed.
    virtual Task<> UnSubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes,
                                    OnStateChange listener) = 0;
};

struct UserIdAndType {
    Core::UserId UserId;
    Type StateType;

    bool operator==(const UserIdAndType&) const = default;
    std::size_t Hash() const { return UserId.Guid.Hash() * 31 + std::hash<Type>()(StateType); }
};

// Keeps the listeners. Those of one player's state share one subscription on the backend.
class AbstractSubscribeService : public ISubscribeService {
public:
    Task<> SubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes, OnStateChange listener) override;
    Task<> UnSubscribeAsync(Core::UserId targetUserId, std::vector<Type> stateTypes, OnStateChange listener) override;

protected:
    // Awaits one listener after the other; a failure ends the round.
    Task<> NotifyListenersAsync(Core::UserId userId, Ref<IStoredState> state);

    virtual Task<> SendSubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) = 0;
    virtual Task<> SendUnsubscribeRequestAsync(Core::UserId targetUserId, std::vector<Type> stateTypes) = 0;

private:
    struct Watch {
        std::vector<OnStateChange> Listeners;
        // The backend has been asked for notices, and has not refused.
        bool IsRequested = false;
    };

    static void ValidateArguments(const std::vector<Type>& stateTypes, const OnStateChange& listener);
    std::vector<OnStateChange> GetListeners(Core::UserId userId, Type stateType) const;

    OrderedMap<UserIdAndType, Watch> listenersByUserIdAndType;
};

// In local play the meta store's stub delivers the changes itself.
class SubscriberServiceStub final : public AbstractSubscribeService {
public:
    Task<> SendStateChangesAsync(Core::UserId userId, Ref<IStoredState> state) {
        return NotifyListenersAsync(userId, std::move(state));
    }

private:
    Task<> SendSubscribeRequestAsync(Core::UserId, std::vector<Type>) override { return {}; }
    Task<> SendUnsubscribeRequestAsync(Core::UserId, std::vector<Type>) override { return {}; }
};

} // namespace Orvane::Services
