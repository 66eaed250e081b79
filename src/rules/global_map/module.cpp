#include "rules/global_map/module.h"

#include "configuration/registry/registration.h"
#include "rules/global_map/node_registry.h"

namespace Orvane::Rules {

void RegisterGlobalMapRuleTypes(Module& module) {
    Configuration::AddRegistry<GlobalMapNodeRegistry>(module, "battle.locations", "globalmap", "GlobalMapNode");
}

} // namespace Orvane::Rules
