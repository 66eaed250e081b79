#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

// One filter for each kind of condition that the stored states decide, which is all but the one of the country.
void AddAvailabilityFilters(Module& module);

} // namespace Orvane::Rules
