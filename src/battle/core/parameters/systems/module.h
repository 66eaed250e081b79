/*
 * Declares the entry point that registers parameter codecs and systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterParameterTypes(Module& module);

} // namespace Orvane::Battle
