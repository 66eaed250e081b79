#pragma once

#include "core/container/group_component.h"

namespace Orvane::Client::LocationState {

// The group of a chest, a mine or the final chest of a location. Its id is the container's id, by which the container
// controllers find the container's slots.
class LocationContainerGroup final : public GroupComponent {};

} // namespace Orvane::Client::LocationState
