/*
 * Registers the item sorting registry as `ItemSorting` among the `items` of `battle.core`, and
 * describes its entry type for the whole program.
 */
#include "rules/inventory/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/inventory/item_sorting_registry.h"

namespace Orvane::Rules {

void RegisterInventoryRuleTypes(Module& module) {
    Configuration::PackageRegistries(module, "battle.core").Add<ItemSortingRegistry>("items", "ItemSorting");
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemSortingRegistry::Entry)
