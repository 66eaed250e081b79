/*
 * Declares the call that registers arena codecs, components and systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterArenaTypes(Module& module);

} // namespace Orvane::Battle
