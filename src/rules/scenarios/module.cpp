/*
 * Adds the scenario and quest item visual registries to a module under the "scenarios" package,
 * and holds the descriptions of their entries.
 */
#include "rules/scenarios/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/scenarios/quest_item_visual_registry.h"
#include "rules/scenarios/scenario_registry.h"

namespace Orvane::Rules {

void RegisterScenarioRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "scenarios");
    registries.Add<ScenarioRegistry>("scenarios", "Scenario");
    registries.Add<QuestItemVisualRegistry>("questItems", "QuestItemVisual");
}

} // namespace Orvane::Rules

// Pairs with ORVANE_DESCRIBED_ONCE in the registry's header; the macro stands outside the
// namespace, hence the full names.
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestItemVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ScenarioRegistry::Entry)
