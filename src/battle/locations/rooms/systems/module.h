/*
 * Declares the function that registers the room types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterRoomTypes(Module& module);

} // namespace Orvane::Battle
