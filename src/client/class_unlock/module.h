/*
 * Declares the registration; Module is passed by reference, so naming it suffices.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassUnlock {

void RegisterClassUnlockTypes(Module& module);

} // namespace Orvane::Client::ClassUnlock
