/*
 * Declares the registration call for collectors; Module needs only a forward declaration.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterGoodsPackCollectorTypes(Module& module);

} // namespace Orvane::Rules
