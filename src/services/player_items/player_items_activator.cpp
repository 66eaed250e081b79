/*
 * Registers the three container context providers and PlayerItems, whose constructor takes a Ref
 * to each of them. The Store and CurrencyState that it also takes are not registered here.
 */
#include "services/player_items/player_items_activator.h"

#include "core/container/dependency_tree.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_registry.h"
#include "services/player_items/player_items.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Services {

void PlayerItemsActivator::Install(DependencyTree& tree) {
    tree.Register<Rules::PlayerInventoryUpdateContexts>();
    tree.Register<Rules::EquipmentContainerUpdateContexts>();
    tree.Register<Rules::PlayerStorageUpdateContexts>();
    tree.Register<PlayerItems>();
}

} // namespace Orvane::Services
