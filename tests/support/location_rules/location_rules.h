#pragma once

#include "core/container/group_component.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"

namespace Orvane::Testing {

// Defines an empty registry for each input of the LocationModifierActivator that the group lacks, a maze without
// locations, and a provider without seasons.
void DefineLocationRuleInputs(GroupComponent& group);

} // namespace Orvane::Testing
