#pragma once

namespace Orvane::Battle {

// Registers every folder that takes part in controlling the local player.
void RegisterPlayerControlModules();

} // namespace Orvane::Battle
