/*
 * Declares the function that registers the unit parameter UI components.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::UnitParameters {

void RegisterUnitParameterTypes(Module& module);

} // namespace Orvane::Client::UnitParameters
