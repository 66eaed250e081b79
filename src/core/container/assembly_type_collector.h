#pragma once

#include <vector>

#include "platform/base/types/registry.h"

namespace Orvane::inline Tessark {

// Finds the implementations of a base class or an interface among the registered modules.
class AssemblyTypeCollector {
public:
    explicit AssemblyTypeCollector(const std::function<bool(const Module&)>& isKept);
    // Keeps the modules whose name starts with the prefix; every module of the client starts with "orvane".
    explicit AssemblyTypeCollector(std::string_view namePrefix = "orvane");

    std::span<const Module* const> Assemblies() const { return filteredAssemblies; }

    // The classes that are not abstract, in registration order. Throws when there is none.
    std::vector<Type> CollectTypes(Type baseType) const;
    template <class Base>
    std::vector<Type> CollectTypes() const {
        return CollectTypes(TypeId<Base>());
    }

private:
    std::vector<const Module*> filteredAssemblies;
};

} // namespace Orvane::inline Tessark
