#include "rules/party/module.h"

#include "configuration/registry/registration.h"
#include "rules/party/custom_party_config_registry.h"

namespace Orvane::Rules {

void RegisterPartyRuleTypes(Module& module) {
    Configuration::PackageRegistries(module, "customparty")
        .Add<CustomPartyConfigRegistry>("customParty", "CustomPartyConfig");
}

} // namespace Orvane::Rules
