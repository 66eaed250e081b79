#pragma once

namespace Orvane::Battle {

// On the root of a trap, and on the unit that takes its damage.
struct TrapTag {};

} // namespace Orvane::Battle
