/*
 * Fills a game group with the scenario index and the triggers, conditions and actions that serve
 * its scope. Kinds are found by their base types, so a new one needs no line here, only the right
 * scope base.
 */
#include "client/scenarios/scenario_installers.h"

#include "client/scenarios/player_in_game_message.h"
#include "client/scenarios/scenario_trigger_base.h"
#include "rules/scenarios/scenario_index.h"
#include "rules/scenarios/scenarios_core_utils.h"

namespace Orvane::Client::Scenarios {
namespace {

// The steps both scopes share; Scope is the marker base that a kind must have to be included.
template <class Scope>
void InstallScope(DependencyTree& tree) {
    tree.Register<Rules::ScenarioIndex>();
    ScenarioComponentInstaller::InstallImplementations<IScenarioTrigger, Scope>(tree);
    ScenarioComponentInstaller::InstallImplementations<Rules::IScenarioCondition, Scope>(tree);
    ScenarioComponentInstaller::InstallImplementations<Rules::IScenarioAction, Scope>(tree);
}

} // namespace

std::vector<Type> ScenarioComponentInstaller::ScopedImplementations(Type contract, Type scope) {
    std::vector<Type> scoped;
    for (const Type type : Rules::ScenariosCoreUtils::GetScenarioDerivedTypes(contract)) {
        // A kind with both scope bases passes for either scope: NoneScenarioAction is in both
        // lists, ShowPlayerInGameMessageAction only in that for locations.
        if (type.Is(scope)) {
            scoped.push_back(type);
        }
    }
    return scoped;
}

void LocationScenarioComponentsInstaller::Install(DependencyTree& tree) {
    InstallScope<Rules::ILocationScoped>(tree);
    // Registered for locations only, like the action that shows such messages.
    tree.Register<PlayerInGameMessageController>();
}

void GlobalMapScenarioComponentsInstaller::Install(DependencyTree& tree) {
    InstallScope<Rules::IGlobalMapScoped>(tree);
}

} // namespace Orvane::Client::Scenarios
