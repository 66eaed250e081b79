/*
 * Declares the registration call for the unpacking components.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterGoodsPackComponentTypes(Module& module);

} // namespace Orvane::Rules
