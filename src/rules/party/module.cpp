#include "rules/party/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/party/custom_party_config_registry.h"

namespace Orvane::Rules {

void RegisterPartyRuleTypes(Module& module) {
    Configuration::PackageRegistries(module, "customparty")
        .Add<CustomPartyConfigRegistry>("customParty", "CustomPartyConfig");
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::CustomPartyConfigRegistry::Entry)
