#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What the proxies need, and the one that counts the players.
void RegisterProxyTypes(Module& module);

} // namespace Orvane::Battle
