/*
 * A forward declaration of Module is enough here, which keeps its definition out of includers.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterShopConfigTypes(Module& module);

} // namespace Orvane::Rules
