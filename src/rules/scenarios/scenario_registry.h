#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/scenarios/scenario_types.h"

namespace Orvane::Rules {

// Gives the three contracts their converters; scenario_serialization.cpp.
void DescribeScenarioParameterContracts();

// A configured reaction: when one of its triggers fires and all its conditions hold, all its actions run in order.
struct ScenarioConfig {
    std::vector<AnyOf<ITriggerParameters>> Triggers;
    std::vector<AnyOf<IConditionParameters>> Conditions;
    std::vector<AnyOf<IActionParameters>> Actions;

    ORVANE_FIELDS(Triggers, Conditions, Actions)

    template <class>
    static void OnDescribed(Type) {
        DescribeScenarioParameterContracts();
    }
};

struct ScenarioRegistry final : Configuration::ConfigRegistry<Core::ScenarioId, ScenarioConfig> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ScenarioRegistry::Entry)
