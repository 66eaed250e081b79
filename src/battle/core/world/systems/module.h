#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The battle's group, its server time and the spawn group.
void RegisterWorldTypes(Module& module);

} // namespace Orvane::Battle
