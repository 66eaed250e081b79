/*
 * Declares the single entry point that registers this namespace's types with a Module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::FinalChest {

void RegisterFinalChestTypes(Module& module);

} // namespace Orvane::Client::FinalChest
