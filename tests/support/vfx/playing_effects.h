#pragma once

#include <string_view>
#include <vector>

#include "platform/base/object.h"

namespace Orvane::Battle {
class VFXEffect;
}

namespace Orvane::Testing {

// The effects that play out of the battle's pool now, in the pool's order, of those whose names begin with the text.
std::vector<Handle<Battle::VFXEffect>> PlayingEffects(std::string_view namePrefix = {});

} // namespace Orvane::Testing
