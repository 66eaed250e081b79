/*
 * Finds the types of the scenario modules that fit a given base, and keeps each list in
 * process-wide state so that later requests for the same base skip the search.
 */
#include "rules/scenarios/scenarios_core_utils.h"

#include <algorithm>
#include <cctype>

#include "core/container/assembly_type_collector.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/process_state.h"

namespace Orvane::Rules {
namespace {

struct DerivedTypesCache {
    OrderedMap<Type, std::vector<Type>> Types;
};

bool ContainsTest(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower.find("test") != std::string::npos;
}

} // namespace

bool ScenariosCoreUtils::IsScenariosRuntimeAssembly(const Module& module) {
    return module.Name().starts_with(ScenariosPackagePrefix) && !ContainsTest(module.Name());
}

const std::vector<Type>& ScenariosCoreUtils::GetScenarioDerivedTypes(Type base) {
    auto& cache = ProcessState::Get<DerivedTypesCache>().Types;
    if (const std::vector<Type>* types = cache.Find(base)) {
        return *types;
    }
    const AssemblyTypeCollector collector(&IsScenariosRuntimeAssembly);
    // The types are collected before Add runs, so a search that throws stores nothing and the next
    // request searches again.
    return cache.Add(base, collector.CollectTypes(base));
}

} // namespace Orvane::Rules
