#pragma once

#include <vector>

#include "core/store/state.h"
#include "platform/base/async/task.h"

namespace Orvane::Services {

// The stored states that a command may change: StateTypes<InventoryState, CurrencyState>().
template <std::derived_from<IStoredState>... States>
std::vector<Type> StateTypes() {
    return {StateTypeOf<States>()...};
}

// Runs the commands that the backend carries out on the player's stored states, so that a command and the client's own
// stored events never overtake each other.
class IMetaStoreTransactionOrchestrator : public virtual Object {
public:
    // One transaction runs at a time, and starts once every queued event is stored. A result that `isSuccess` accepts
    // is handed back when its effect is in the store: after a change notice, or else after `statesToUpdate` were
    // reloaded. When the client shuts down before the command could start, the result is an empty T.
    //
    //     return orchestrator->ProcessTransactionAsync<Receipt>({this, [this, id] { return api->BuyAsync(id); }},
    //     IsPaid,
    //                                                           StateTypes<CurrencyState>());
    template <class T>
    Task<T> ProcessTransactionAsync(Callback<Task<T>()> command, Callback<bool(const T&)> isSuccess,
                                    std::vector<Type> statesToUpdate = {}) {
        // The command may start later, when a callback whose owner has gone would give nothing to wait for.
        const Ref<Object> commandOwner = command.Owner();
        Task<T> started;
        co_await Process([&]() -> Task<> { return started = command(); }, [&] { return isSuccess(started.Result()); },
                         std::move(statesToUpdate));
        co_return started.IsValid() ? started.Result() : T();
    }

protected:
    virtual Task<> Process(Callback<Task<>()> command, Callback<bool()> isSuccess,
                           std::vector<Type> statesToUpdate) = 0;
};

// In local play a command changes the client's own store, so there is nothing to wait for.
class StubMetaStoreTransactionOrchestrator final : public IMetaStoreTransactionOrchestrator {
    Task<> Process(Callback<Task<>()> command, Callback<bool()>, std::vector<Type>) override { return command(); }
};

} // namespace Orvane::Services
