/*
 * Declares the registration function; Module is only forward declared, as a reference suffices.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassSelection {

void RegisterClassSelectionTypes(Module& module);

} // namespace Orvane::Client::ClassSelection
