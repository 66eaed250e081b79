#pragma once

#include <memory>

#include "core/store/event_source.h"
#include "platform/base/async/task.h"
#include "platform/base/signal.h"

namespace Orvane::inline EventSourcing {

class StoreTaskCompletionSource;

// Sees every event before it is applied. `tcs` is that of an asynchronous dispatch, or null.
class IEventMiddleware : public virtual Object {
public:
    virtual void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) = 0;
};

// Sees a state after its subscribers were told of a change.
class IStateMiddleware : public virtual Object {
public:
    virtual void Invoke(IMutableState& updatedState) = 0;
};

// Reading a state that nothing has touched creates it, at revision 0.
class IClientSideStore : public virtual Object {
public:
    template <class T>
    Ref<T> Get() {
        return GetSnapshot<T>().State;
    }
    Ref<IMutableState> Get(Type stateType) { return GetSnapshot(stateType).State; }

    template <class T>
    Snapshot<T> GetSnapshot() {
        const Snapshot<IMutableState> snapshot = GetSnapshot(StateTypeOf<T>());
        return {snapshot.Revision, static_cast<T*>(snapshot.State.Get())};
    }
    virtual Snapshot<IMutableState> GetSnapshot(Type stateType) = 0;

    virtual void AddMiddleware(Ref<IStateMiddleware> middleware) = 0;
    virtual void AddMiddleware(Ref<IEventMiddleware> middleware) = 0;
};

// Events dispatched together are applied state by state, in the order each state first appears, and each state's
// subscribers are told once. Dispatch is synchronous and re-entrant, and catches nothing.
class IStore : public IClientSideStore {
public:
    // One event or several: Dispatch(ItemSold{.Id = id}, CoinsAdded{.Count = price}).
    template <std::convertible_to<EventView>... Events>
    void Dispatch(const Events&... events) {
        const EventView views[]{events...};
        DispatchAll(views, nullptr);
    }
    void Dispatch(StoreEvents events);
    template <std::derived_from<IEventSource> T>
    void Dispatch(const std::vector<T>& events) {
        Dispatch(StoreEvents(events.begin(), events.end()));
    }

    // The task ends when a middleware reports the events committed; never, when no middleware keeps them.
    Task<> DispatchAsync(StoreEvents events);

protected:
    virtual void DispatchAll(std::span<const EventView> events, const Ref<StoreTaskCompletionSource>& tcs) = 0;
};

using StateCallback = Callback<void(IMutableState&)>;

class ISubscribableStore : public virtual Object {
public:
    // Removes the latest subscription of the same method of the same object, if there is one.
    virtual void Unsubscribe(Type stateType, const StateCallback& callback) = 0;
};

// Holds one state object of each class with its revision: the count of events since it was created or initialized.
class Store final : public IStore, public ISubscribableStore {
public:
    Store();
    ~Store() override;

    using IStore::GetSnapshot;
    Snapshot<IMutableState> GetSnapshot(Type stateType) override;

    void AddMiddleware(Ref<IStateMiddleware> middleware) override;
    void AddMiddleware(Ref<IEventMiddleware> middleware) override;

    // Takes StateTypeOf<T>().
    Subscription Subscribe(Type stateType, StateCallback callback);
    void Unsubscribe(Type stateType, const StateCallback& callback) override;

private:
    struct StoredState;

    void DispatchAll(std::span<const EventView> events, const Ref<StoreTaskCompletionSource>& tcs) override;
    StoredState& GetOrCreate(Type stateType);
    void Apply(StoredState& stored, const EventView& event, const Ref<StoreTaskCompletionSource>& tcs);
    void TellOfChange(const StoredState& stored);

    // By the index of the state's type.
    std::vector<std::unique_ptr<StoredState>> states;
    std::vector<Ref<IStateMiddleware>> stateMiddlewares;
    std::vector<Ref<IEventMiddleware>> eventMiddlewares;
};

} // namespace Orvane::inline EventSourcing
