#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// The player comes back: for free, or on the spot for a price.
struct InitRespawn : SingletonEvent<InitRespawn> {};
struct InitPaidResurrect : SingletonEvent<InitPaidResurrect> {};

} // namespace Orvane::Model
