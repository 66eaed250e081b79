#pragma once

namespace Orvane::Battle {

// A singleton that exists only where the shared world (spawning, traps, timers) is computed: here, in local play.
struct IsCalculatingAllowed {};

} // namespace Orvane::Battle
