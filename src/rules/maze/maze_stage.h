#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// The three locations of a floor, in the order they are played.
enum class MazeStage { None = -1, Small, Medium, Big };
ORVANE_ENUM(MazeStage, None, Small, Medium, Big)

} // namespace Orvane::Rules
