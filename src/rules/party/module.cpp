/*
 * Registers the party's two config registries under one package and hosts the descriptions of
 * their entry types.
 */
#include "rules/party/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/party/custom_party_config_registry.h"
#include "rules/party/custom_party_notifications_registry.h"

namespace Orvane::Rules {

void RegisterPartyRuleTypes(Module& module) {
    auto registries = Configuration::PackageRegistries(module, "customparty");
    registries.Add<CustomPartyConfigRegistry>("customParty", "CustomPartyConfig");
    registries.Add<CustomPartyNotificationsRegistry>("customPartyNotifications", "CustomPartyNotifications");
}

} // namespace Orvane::Rules

// These lines match the ORVANE_DESCRIBED_ONCE lines of the two registry headers; a type added
// there needs its line here too.
ORVANE_DESCRIBE_HERE(Orvane::Rules::CustomPartyConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::CustomPartyNotificationConfig)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationIsNotAvailableConfig)
ORVANE_DESCRIBE_HERE(Orvane::Rules::CustomPartyNotificationsRegistry::Entry)
