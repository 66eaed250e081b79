#pragma once

#include <string_view>
#include <vector>

#include "platform/base/types/registry.h"

namespace Orvane::Rules::ScenariosCoreUtils {

// Every module whose name starts so, unless it is one of tests, holds kinds of triggers, conditions and actions.
inline constexpr std::string_view ScenariosPackagePrefix = "orvane.scenarios";

bool IsScenariosRuntimeAssembly(const Module& module);

// Every class of those modules that is not abstract and can be used as `base`, in registration order; gathered once
// for each base. Throws when there is none.
const std::vector<Type>& GetScenarioDerivedTypes(Type base);

} // namespace Orvane::Rules::ScenariosCoreUtils
