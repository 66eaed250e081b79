#pragma once

#include <unordered_map>

#include "core/store/store.h"

// The middlewares that tie a store to a group.

namespace Orvane::inline Tessark {
class DependencyTree;
class GroupComponent;
} // namespace Orvane::inline Tessark

namespace Orvane::inline EventSourcing {

// Defines a state in the group at its first change, and again when its object is replaced.
class DefineStateMiddleware final : public IStateMiddleware {
public:
    explicit DefineStateMiddleware(GroupComponent& parentGroup);
    void Invoke(IMutableState& updatedState) override;

private:
    struct DefinedState {
        Ref<IMutableState> Latest;
        Ref<IMutableState> InGroup;
    };

    Handle<GroupComponent> parentGroup;
    std::unordered_map<const std::type_info*, DefinedState> definedStates;
};

// Sends a StateChanged<T> through the group after every change.
class DefineStateChangeMiddleware final : public IStateMiddleware {
public:
    explicit DefineStateChangeMiddleware(GroupComponent& parentGroup);
    void Invoke(IMutableState& updatedState) override;

private:
    Handle<GroupComponent> parentGroup;
};

// Sends every event through the group before it is applied, so its handlers see the state as it was.
class DefineEventMiddleware final : public IEventMiddleware {
public:
    explicit DefineEventMiddleware(GroupComponent& parentGroup);
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) override;

private:
    Handle<GroupComponent> parentGroup;
};

class EventSourcingActivator {
public:
    // Defines a new store, bound to the group being built.
    static void Install(DependencyTree& tree);
    static void CreateMiddlewares(IClientSideStore& store, GroupComponent& parentGroup);
};

} // namespace Orvane::inline EventSourcing
