#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/ecs/system_entry.h"

namespace Orvane::Ecs {

// The order in which the members of a group run, as positions in `members`; an earlier position wins a tie.
// Throws, naming the systems, when their relations form a cycle.
std::vector<std::size_t> OrderSystems(std::span<const SystemEntry* const> members);

} // namespace Orvane::Ecs
