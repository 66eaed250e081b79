#pragma once

#include "core/ids/ids.h"

namespace Orvane::Rules {

// The class that a player plays, as a component of the unit.
struct ActiveClass {
    Core::ClassId Id;
    int Rank = 0;
    int Level = 0;
    bool IsExperiencePremiumActive = false;

    bool operator==(const ActiveClass&) const = default;
};

} // namespace Orvane::Rules
