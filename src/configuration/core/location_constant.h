#pragma once

#include "core/ids/ids.h"

// The locations that code knows. The content gives them these numbers.
namespace Orvane::Configuration::LocationConstant {

inline constexpr Core::LocationId HomeLocationId{1351835204};
inline constexpr Core::LocationId TutorialCatacombId{1161706185};

} // namespace Orvane::Configuration::LocationConstant
