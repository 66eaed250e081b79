/*
 * Mirrors a store into a group: the current state objects become definitions there, and events and
 * state changes are sent through it as values. Each middleware does nothing once its group handle
 * is empty.
 */
#include "core/store/bindings.h"

#include "core/container/dependency_tree.h"

// A task that ends late may dispatch after the group is gone; the store then goes on without it.

namespace Orvane::inline EventSourcing {

DefineStateMiddleware::DefineStateMiddleware(GroupComponent& parentGroup) : parentGroup(&parentGroup) {}

void DefineStateMiddleware::Invoke(IMutableState& updatedState) {
    // The reference outlasts nested calls for other states, since an unordered_map keeps its
    // elements in place when it grows.
    DefinedState& entry = definedStates[&typeid(updatedState)];
    if (!parentGroup || entry.Latest == &updatedState) {
        return;
    }
    // Latest is set and InGroup emptied before any handler runs, because Undefine can lead back
    // here. Say B replaces A and a handler then puts in C: the nested call defines C, and this one
    // finds Latest is C, not B, and stops.
    entry.Latest = &updatedState;
    if (const Ref<IMutableState> previous = std::exchange(entry.InGroup, nullptr)) {
        parentGroup->Undefine(previous);
    }
    // An undefined-handler may have replaced the state again, and the newer one is defined by now.
    if (parentGroup && entry.Latest == &updatedState) {
        entry.InGroup = &updatedState;
        parentGroup->Define(updatedState);
    }
}

DefineStateChangeMiddleware::DefineStateChangeMiddleware(GroupComponent& parentGroup) : parentGroup(&parentGroup) {}

void DefineStateChangeMiddleware::Invoke(IMutableState& updatedState) {
    if (parentGroup) {
        StateTraits::Of(ClassOf(updatedState)).Announce(updatedState, [this](Type type, const void* event) {
            parentGroup->SendValue({type, event});
        });
    }
}

DefineEventMiddleware::DefineEventMiddleware(GroupComponent& parentGroup) : parentGroup(&parentGroup) {}

void DefineEventMiddleware::Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>&) {
    if (parentGroup) {
        parentGroup->SendValue({newEvent.GetType(), newEvent.Address()});
    }
}

void EventSourcingActivator::Install(DependencyTree& tree) {
    const auto store = MakeRef<Store>();
    CreateMiddlewares(*store, tree.TargetGroup());
    tree.Register(store);
}

void EventSourcingActivator::CreateMiddlewares(IClientSideStore& store, GroupComponent& parentGroup) {
    store.AddMiddleware(MakeRef<DefineStateMiddleware>(parentGroup));
    // Comes after the defining middleware, so a new state object is in the group before its
    // StateChanged is sent.
    store.AddMiddleware(MakeRef<DefineStateChangeMiddleware>(parentGroup));
    store.AddMiddleware(MakeRef<DefineEventMiddleware>(parentGroup));
}

} // namespace Orvane::inline EventSourcing
