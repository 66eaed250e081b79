#pragma once

#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "model/dialogs/yes_no_notification.h"

namespace Orvane::Client::Crafting {

// Installs the services of the crafting stations, with the texts that they show.
class EquipmentServiceActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Core::UILocalizationId notEnoughMoneyMessageId;
    Model::YesNoNotificationLocalizationParameters confirmSpendCurrencyNotification;

    ORVANE_FIELDS(notEnoughMoneyMessageId, confirmSpendCurrencyNotification)
};

} // namespace Orvane::Client::Crafting
