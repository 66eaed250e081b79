#pragma once

#include "core/container/dependency_tree.h"
#include "rules/scenarios/scenario_scopes.h"

namespace Orvane::Client::Scenarios {

namespace ScenarioComponentInstaller {

// The kinds of the scenario modules that implement `contract` and serve `scope`, in registration order.
std::vector<Type> ScopedImplementations(Type contract, Type scope);

// Makes one of each kind in the group once its inputs are there, and defines them all as one array of the contract.
template <class Contract, class Scope>
void InstallImplementations(DependencyTree& tree) {
    tree.RegisterMultiple<Contract>(ScopedImplementations(TypeId<Contract>(), TypeId<Scope>()));
}

} // namespace ScenarioComponentInstaller

// What a location's game group needs to run scenarios: the index, the kinds that serve locations and the player's
// in-game message.
namespace LocationScenarioComponentsInstaller {
void Install(DependencyTree& tree);
}

// The same for the global map, which has no player message.
namespace GlobalMapScenarioComponentsInstaller {
void Install(DependencyTree& tree);
}

} // namespace Orvane::Client::Scenarios
