#pragma once

#include "platform/base/types/type.h"
#include "platform/scene/component_search.h"

namespace Orvane {

// A call for each component that a search finds, without a list of them, for what looks in every frame: a function and
// what it is called on, so that the search is compiled once. The call must leave the objects and their components as
// they are.
struct ComponentVisitor {
    void (*Call)(void* context, Component& found);
    void* Context;

    template <class T, class Visit>
    static ComponentVisitor Of(Visit& visit) {
        return {[](void* context, Component& found) {
                    if (T* typed = dynamic_cast<T*>(&found)) {
                        (*static_cast<Visit*>(context))(*typed);
                    }
                },
                &visit};
    }
};

// The components that `origin.FindComponents(type, where, includeInactive)` lists, in its order.
void VisitComponents(const SceneObject& origin, Type type, SearchIn where, bool includeInactive,
                     ComponentVisitor visitor);

template <class T, class Visit>
void VisitComponentsInChildren(const SceneObject& origin, Visit&& visit, bool includeInactive = false) {
    VisitComponents(origin, TypeId<T>(), SearchIn::Children, includeInactive, ComponentVisitor::Of<T>(visit));
}

} // namespace Orvane
