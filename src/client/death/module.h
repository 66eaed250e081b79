/*
 * Declares the single call that registers the death feature's types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::LifeCycle {

void RegisterDeathTypes(Module& module);

} // namespace Orvane::Client::LifeCycle
