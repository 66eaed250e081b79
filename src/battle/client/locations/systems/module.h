/*
 * Declares the one call that registers the client's location types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterClientLocationTypes(Module& module);

} // namespace Orvane::Battle
