/*
 * Declares the function that registers the diary registries with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterDiaryRuleTypes(Module& module);

} // namespace Orvane::Rules
