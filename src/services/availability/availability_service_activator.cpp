/*
 * Registers what availability checks need: the filters, the two rule services and the
 * configuration package.
 */
#include "services/availability/availability_service_activator.h"

#include "configuration/packages/config_activators.h"
#include "rules/availability/availability_service.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Services::AvailabilityServiceActivator {

void Install(DependencyTree& tree) {
    // The list of filters comes from the builder in the rules, so a filter missing from
    // FilterTypes is not registered here.
    tree.RegisterMultiple<Rules::IAvailabilityFilter>(Rules::AvailabilityServiceBuilder::FilterTypes());
    tree.Register<Rules::AvailabilityService>();
    tree.Register<Rules::ReputationRestrictionService>();
    tree.Register<Configuration::LoadConfigsActivator>("availability");
}

} // namespace Orvane::Services::AvailabilityServiceActivator
