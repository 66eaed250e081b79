#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What computer-controlled units and allies notice, decide and do.
void RegisterAITypes(Module& module);

} // namespace Orvane::Battle
