/*
 * Registers the controllers, interface components and config registry of the rate-us feature with
 * a module, and describes their types.
 */
#include "client/rate_us/module.h"

#include "client/rate_us/rate_us_controllers.h"
#include "client/rate_us/rate_us_registry.h"
#include "client/rate_us/rate_us_screen.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::RateUs {

void RegisterRateUsTypes(Module& module) {
    module.Add<RateUsShowController, RateUsAnalyticsController, RateUsNotificationRootUIComponent,
               RateUsIndicatorsContainerUIComponent, RateUsIndicatorUIComponent>();
    // The registry goes through the package helper instead of the list above, because it is bound
    // to a config package and to names within it.
    Configuration::PackageRegistries(module, "client.core").Add<RateUsRegistry>("rate_us", "RateUs");
}

} // namespace Orvane::Client::RateUs

// Placed outside the namespace, hence the full names.
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsShowController)
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsAnalyticsController)
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsIndicatorsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::RateUs::RateUsIndicatorUIComponent)
