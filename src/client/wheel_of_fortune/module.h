/*
 * Declares the function that adds the wheel's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::WheelOfFortune {

void RegisterWheelOfFortuneTypes(Module& module);

} // namespace Orvane::Client::WheelOfFortune
