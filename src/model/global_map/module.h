/*
 * Declares the global map registration, needing Module only by name.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Model {

void RegisterGlobalMapModelTypes(Module& module);

} // namespace Orvane::Model
