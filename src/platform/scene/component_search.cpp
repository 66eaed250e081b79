/*
 * Walks the object tree for components of a wanted type and hands each match to a callback, whose
 * result decides whether the walk goes on. The three entry points share the one Search template
 * and differ only in that callback: it keeps the first match and stops, collects all of them, or
 * passes each to a visitor.
 */
#include "platform/scene/component_search.h"

#include <algorithm>

#include "platform/scene/component_visit.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

namespace {

// Calls `found` for each match until it returns true.
template <class Found>
struct Search {
    // The origin itself is searched even if it is inactive. A true from any part ends the whole
    // search through the short-circuiting operators.
    bool From(const SceneObject& origin) const {
        return Within(origin) || (Where == SearchIn::Parents && Above(origin)) ||
               (Where == SearchIn::Children && Below(origin));
    }

    bool Within(const SceneObject& object) const {
        return std::ranges::any_of(object.Components(), [&](const Ref<Component>& component) {
            return component->GetType().Is(Wanted) && OnFound(*component);
        });
    }

    // A blueprint is never active in the hierarchy, so it is the objects' own switches that count.
    bool Above(const SceneObject& origin) const {
        // An inactive ancestor also rules out those collected below it, so the chain is walked to
        // the root before anything is searched. With parent C, grandparent B switched off and root
        // A, the list grows to C and B, is cleared at B, and ends as A alone.
        std::vector<const SceneObject*> ancestors;
        for (const SceneObject* above = origin.Parent().Get(); above; above = above->Parent().Get()) {
            ancestors.push_back(above);
            if (!IncludeInactive && !above->IsActiveSelf()) {
                ancestors.clear();
            }
        }
        return std::ranges::any_of(ancestors, [&](const SceneObject* above) { return Within(*above); });
    }

    // A child that is switched off is skipped with its whole subtree, even where objects further
    // down are switched on themselves.
    bool Below(const SceneObject& object) const {
        return std::ranges::any_of(object.Children(), [&](const Ref<SceneObject>& child) {
            return (IncludeInactive || child->IsActiveSelf()) && (Within(*child) || Below(*child));
        });
    }

    // Filled by position in the braces below, and Found is deduced from the last one, so their
    // order matters.
    Type Wanted;
    SearchIn Where;
    bool IncludeInactive;
    Found OnFound;
};

} // namespace

Handle<Component> ComponentSearch::FindComponent(Type type, SearchIn where, bool includeInactive) const {
    Handle<Component> result;
    const auto takeFirst = [&](Component& component) {
        result = &component;
        return true;
    };
    Search{type, where, includeInactive, takeFirst}.From(SearchOrigin());
    return result;
}

std::vector<Handle<Component>> ComponentSearch::FindComponents(Type type, SearchIn where, bool includeInactive) const {
    std::vector<Handle<Component>> result;
    const auto takeAll = [&](Component& component) {
        result.emplace_back(&component);
        return false;
    };
    Search{type, where, includeInactive, takeAll}.From(SearchOrigin());
    return result;
}

void VisitComponents(const SceneObject& origin, Type type, SearchIn where, bool includeInactive,
                     ComponentVisitor visitor) {
    const auto visitAll = [&](Component& component) {
        visitor.Call(visitor.Context, component);
        return false;
    };
    Search{type, where, includeInactive, visitAll}.From(origin);
}

} // namespace Orvane
