/*
 * Declares the call that adds the rate-us types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::RateUs {

void RegisterRateUsTypes(Module& module);

} // namespace Orvane::Client::RateUs
