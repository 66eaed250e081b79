#pragma once

#include <string>

#include "platform/base/collections/ordered_map.h"

namespace Orvane::Core::ErrorCodes {

// The names of the backend's numeric error codes.
const OrderedMap<int, std::string>& All();

} // namespace Orvane::Core::ErrorCodes
