/*
 * Registers the support activator, the corner component and the support registry with the given
 * module, and holds the description of the registry's entry type.
 */
#include "client/support/module.h"

#include "client/support/client_info.h"
#include "client/support/support_config_registry.h"
#include "configuration/registry/registration.h"
#include "core/endpoints/router_url_settings.h"
#include "core/store/store.h"
#include "model/match/server_selection_state.h"
#include "model/user/user_storage.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::Support {

void RegisterSupportTypes(Module& module) {
    module.Add<ClientInfoActivator, ClientInfoUIComponent>();
    Configuration::PackageRegistries(module, "client.core").Add<SupportConfigRegistry>("support", "SupportConfigEntry");
}

} // namespace Orvane::Client::Support

// Counterpart of ORVANE_DESCRIBED_ONCE in the registry's header; the two lines must name the same
// entry type.
ORVANE_DESCRIBE_HERE(Orvane::Client::Support::SupportConfigRegistry::Entry)
