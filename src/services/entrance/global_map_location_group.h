#pragma once

#include "core/container/group_component.h"

namespace Orvane::Services {

// The group of the global map's scene.
class GlobalMapLocationGroup final : public GroupComponent {};

} // namespace Orvane::Services
