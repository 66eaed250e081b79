#include "rules/inventory/module.h"

#include "configuration/registry/registration.h"
#include "rules/inventory/item_sorting_registry.h"

namespace Orvane::Rules {

void RegisterInventoryRuleTypes(Module& module) {
    Configuration::PackageRegistries(module, "battle.core").Add<ItemSortingRegistry>("items", "ItemSorting");
}

} // namespace Orvane::Rules
