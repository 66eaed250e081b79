/*
 * Declares the registration of the recent players components with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::RecentPlayers {

void RegisterRecentPlayerTypes(Module& module);

} // namespace Orvane::Client::RecentPlayers
