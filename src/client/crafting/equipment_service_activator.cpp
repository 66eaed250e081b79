/*
 * Registers the upgrade service and the crafting service for the tree's target group, and hands
 * the latter its two texts.
 */
#include "client/crafting/equipment_service_activator.h"

#include "client/crafting/equipment_service.h"
#include "client/crafting/equipment_upgrade_service.h"
#include "core/container/dependency_tree.h"
#include "core/store/store.h"

namespace Orvane::Client::Crafting {

Task<> EquipmentServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<EquipmentUpgradeService>(tree.TargetGroup());
    tree.Register<EquipmentService>(
        tree.TargetGroup(),
        EquipmentServiceSettings{.NotEnoughMoneyMessageId = notEnoughMoneyMessageId,
                                 .ConfirmSpendCurrencyNotification = confirmSpendCurrencyNotification});
    // Registration is done by now, so the returned task has nothing left to wait for.
    return {};
}

} // namespace Orvane::Client::Crafting
