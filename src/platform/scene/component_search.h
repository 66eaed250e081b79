#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/base/types/type.h"

namespace Orvane {

class Component;
class SceneObject;

enum class SearchIn { Self, Parents, Children };

// Finding components by class, base class or interface, from a scene object or from one of its components.
//
// A search begins with the object itself, in component order, and goes on upwards or depth first downwards. Other
// objects are passed over while they are inactive, unless that is asked for. Finding nothing gives an empty handle.
class ComponentSearch {
public:
    template <class T>
    Handle<T> GetComponent() const {
        return Find<T>(SearchIn::Self, true);
    }
    template <class T>
    Handle<T> GetComponentInParents(bool includeInactive = false) const {
        return Find<T>(SearchIn::Parents, includeInactive);
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return Find<T>(SearchIn::Children, includeInactive);
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return FindAll<T>(SearchIn::Self, true);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParents(bool includeInactive = false) const {
        return FindAll<T>(SearchIn::Parents, includeInactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindAll<T>(SearchIn::Children, includeInactive);
    }

    // The same by run-time type.
    Handle<Component> FindComponent(Type type, SearchIn where = SearchIn::Self, bool includeInactive = false) const;
    std::vector<Handle<Component>> FindComponents(Type type, SearchIn where = SearchIn::Self,
                                                  bool includeInactive = false) const;

protected:
    ~ComponentSearch() = default;

private:
    virtual const SceneObject& SearchOrigin() const = 0;

    template <class T>
    Handle<T> Find(SearchIn where, bool includeInactive) const {
        return FindComponent(TypeId<T>(), where, includeInactive).template As<T>();
    }

    template <class T>
    std::vector<Handle<T>> FindAll(SearchIn where, bool includeInactive) const {
        std::vector<Handle<T>> result;
        for (const Handle<Component>& component : FindComponents(TypeId<T>(), where, includeInactive)) {
            result.push_back(component.template As<T>());
        }
        return result;
    }
};

} // namespace Orvane
