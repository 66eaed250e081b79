/*
 * Lets callers register the friend state types without the registry header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterFriendStateTypes(Module& module);

} // namespace Orvane::State
