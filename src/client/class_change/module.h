/*
 * Declares the single entry point that registers the class change types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassChange {

void RegisterClassChangeTypes(Module& module);

} // namespace Orvane::Client::ClassChange
