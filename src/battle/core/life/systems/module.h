#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Health changes, death, knockdown, resurrection and the destruction of entities. Needs the actions' group.
void RegisterLifeTypes(Module& module);

} // namespace Orvane::Battle
