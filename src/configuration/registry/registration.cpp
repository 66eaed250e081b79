/*
 * Finds the declaration attached to a registry class and lists the package names.
 * PackageRegistries::Add attaches the declaration, so it must have run for a class before Of is
 * called.
 */
#include "configuration/registry/registration.h"

#include "platform/base/exception.h"

namespace Orvane::Configuration {

const RegistryDeclaration& RegistryDeclaration::Of(Type registryType) {
    const auto* declaration = registryType.Attached<RegistryDeclaration>();
    if (!declaration) {
        throw InvalidOperationException("{0} was not added to a package", registryType.Name());
    }
    return *declaration;
}

std::span<const std::string_view> PackageNames() {
    // Static, because the returned span points into this array.
    static constexpr std::string_view Names[]{
        "core",          "client.core",  "ui.core",      "battle.core",   "battle.client",     "battle.locations",
        "battle.render", "sound",        "availability", "battlepass",    "battlepass.client", "customparty",
        "exchange",      "maze",         "quests",       "quests.client", "scenarios",         "shop",
        "shop.ads",      "localization",
    };
    return Names;
}

} // namespace Orvane::Configuration
