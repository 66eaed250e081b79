#pragma once

#include <typeinfo>
#include <vector>

#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {

// Which component types implement which interface. Components are plain data, so an interface is only a name here: an
// empty struct, which they may but need not derive from.
class ComponentCatalog {
public:
    template <class Interface, class... Components>
    void Add() {
        (Add(typeid(Interface), ComponentType::Of<Components>()), ...);
    }

    // In the order they were added.
    template <class Interface>
    Archetype Implementing() const {
        return Implementing(typeid(Interface));
    }

private:
    struct Implementation {
        const std::type_info* Interface;
        ComponentType Type;

        bool operator==(const Implementation&) const = default;
    };

    void Add(const std::type_info& interface, ComponentType type);
    Archetype Implementing(const std::type_info& interface) const;

    std::vector<Implementation> implementations;
};

} // namespace Orvane::Ecs
