#pragma once

#include "core/container/static_group.h"

namespace Orvane::Battle {

// The scope of one battle. Systems reach the container through it: `Singleton<BattleGroup>().Send(event)`.
class BattleGroup final : public GroupComponent {};

} // namespace Orvane::Battle
