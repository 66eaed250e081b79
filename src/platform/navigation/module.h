/*
 * Lets other code register the navigation types without including their headers.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Navigation {

void RegisterNavigationTypes(Module& module);

} // namespace Orvane::Navigation
