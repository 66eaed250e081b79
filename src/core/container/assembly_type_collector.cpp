#include "core/container/assembly_type_collector.h"

#include "platform/base/exception.h"

namespace Orvane::inline Tessark {

AssemblyTypeCollector::AssemblyTypeCollector(const std::function<bool(const Module&)>& isKept) {
    for (const Module* module : TypeRegistry::Modules()) {
        if (isKept(*module)) {
            filteredAssemblies.push_back(module);
        }
    }
}

AssemblyTypeCollector::AssemblyTypeCollector(std::string_view namePrefix)
    : AssemblyTypeCollector([namePrefix](const Module& module) { return module.Name().starts_with(namePrefix); }) {}

std::vector<Type> AssemblyTypeCollector::CollectTypes(Type baseType) const {
    std::vector<Type> types = TypeRegistry::Implementations(baseType, filteredAssemblies);
    if (types.empty()) {
        throw Exception("Collect 0 types for {0}", baseType.Name());
    }
    return types;
}

} // namespace Orvane::inline Tessark
