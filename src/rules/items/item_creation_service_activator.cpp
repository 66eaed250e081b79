/*
 * Registers what item creation needs in the dependency tree: the collected enchanter types as a
 * group, the two modifier services that the rarity step relies on, and the creation service, which
 * takes all enchanters as one list.
 */
#include "rules/items/item_creation_service_activator.h"

#include "core/container/assembly_type_collector.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_service.h"

namespace Orvane::Rules::ItemCreationServiceActivator {

void Install(DependencyTree& tree) {
    tree.RegisterMultiple<IItemEnchanter>(AssemblyTypeCollector().CollectTypes<IItemEnchanter>());
    tree.Register<ItemModifierService>();
    tree.Register<ItemModifierGenerationService>();
    tree.Register<ItemCreationService>();
}

} // namespace Orvane::Rules::ItemCreationServiceActivator
