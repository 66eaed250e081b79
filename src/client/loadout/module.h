/*
 * Declares the call that registers the loadout types with a Module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Loadout {

void RegisterLoadoutTypes(Module& module);

} // namespace Orvane::Client::Loadout
