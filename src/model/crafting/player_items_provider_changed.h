#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// Whoever has picked some of the player's items should check that they are still there.
struct PlayerItemsProviderChanged : SingletonEvent<PlayerItemsProviderChanged> {};

} // namespace Orvane::Model
