/*
 * Declares the call that registers the enter rewards types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::EnterRewards {

void RegisterEnterRewardsTypes(Module& module);

} // namespace Orvane::Client::EnterRewards
