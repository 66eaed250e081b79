#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// Defined in the group of the global map once its scene has loaded.
class GlobalMapIsActive final : public SingletonData<GlobalMapIsActive> {};

} // namespace Orvane::Model
