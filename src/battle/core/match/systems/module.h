/*
 * Declares the function that registers the match codecs and systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterMatchTypes(Module& module);

} // namespace Orvane::Battle
