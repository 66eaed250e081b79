#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Unit roots, and the user id of players.
void RegisterUnitTypes(Module& module);

} // namespace Orvane::Battle
