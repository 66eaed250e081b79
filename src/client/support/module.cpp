#include "client/support/module.h"

#include "client/support/support_config_registry.h"
#include "configuration/registry/registration.h"

namespace Orvane::Client::Support {

void RegisterSupportTypes(Module& module) {
    Configuration::AddRegistry<SupportConfigRegistry>(module, "client.core", "support", "SupportConfigEntry");
}

} // namespace Orvane::Client::Support
