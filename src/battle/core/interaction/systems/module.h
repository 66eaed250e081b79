#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What the battle itself does when a unit interacts with an object. Needs the actions' group.
void RegisterInteractionTypes(Module& module);

} // namespace Orvane::Battle
