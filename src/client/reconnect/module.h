/*
 * Declares the one entry point through which the reconnect types are registered.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Reconnect {

void RegisterReconnectTypes(Module& module);

} // namespace Orvane::Client::Reconnect
