/*
 * Decides whether a rule set or a single id passes at a given time. A rule set is reduced to its
 * ids, and an id passes when no filter rejects it, so with no filters every id passes.
 */
#include "rules/availability/availability_service.h"

#include "core/container/assembly_type_collector.h"

namespace Orvane::Rules {

bool AvailabilityService::IsAvailable(const Configuration::AvailabilityRules& rules,
                                      const DateTime& currentTime) const {
    const auto passes = [&](Core::AvailabilityId id) { return IsAvailable(id, currentTime); };
    // any_of over an empty range is false, so empty OrRules need their own test; without it a rule
    // set that has only AndRules could never pass. Empty AndRules pass by themselves.
    return std::ranges::all_of(rules.AndRules, passes) &&
           (rules.OrRules.empty() || std::ranges::any_of(rules.OrRules, passes));
}

bool AvailabilityService::IsAvailable(Core::AvailabilityId id, const DateTime& currentTime) const {
    return std::ranges::all_of(filters, [&](const auto& filter) { return filter->Filter(id, currentTime); });
}

std::vector<Type> AvailabilityServiceBuilder::FilterTypes() {
    return AssemblyTypeCollector().CollectTypes<IAvailabilityFilter>();
}

} // namespace Orvane::Rules
