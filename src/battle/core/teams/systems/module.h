/*
 * Declares the function that registers the team codecs and systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterTeamTypes(Module& module);

} // namespace Orvane::Battle
