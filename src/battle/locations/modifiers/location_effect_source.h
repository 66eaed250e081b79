#pragma once

namespace Orvane::Battle {

// On the one entity that stands as the source of the effects that the location itself causes.
struct LocationEffectSource {};

} // namespace Orvane::Battle
