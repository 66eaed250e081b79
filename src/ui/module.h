/*
 * Declares the one call that adds the interface's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::UI {

void RegisterUITypes(Module& module);

} // namespace Orvane::UI
