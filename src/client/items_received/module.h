/*
 * Declares the call that gives a module its items-received component types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemsReceived {

void RegisterItemsReceivedTypes(Module& module);

} // namespace Orvane::Client::ItemsReceived
