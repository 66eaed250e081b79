/*
 * Declares the registration function for the reward states and their events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterRewardStateTypes(Module& module);

} // namespace Orvane::State
