#pragma once

#include "core/ids/ids.h"

// The interactions that the code knows by name. The configuration lists them under the same ids.
namespace Orvane::Battle::InteractionUtils {

inline constexpr Core::InteractionId ResurrectInteractionId{-1972256401};
inline constexpr Core::InteractionId ExitLocationId{546155282};
inline constexpr Core::InteractionId EnablePVPId{-1388771176};
inline constexpr Core::InteractionId DisablePVPId{-620468709};
inline constexpr Core::InteractionId ChangeClassId{1593951244};
inline constexpr Core::InteractionId MazeAltarId{26387404};
inline constexpr Core::InteractionId MazeTeleportId{-1556175293};

} // namespace Orvane::Battle::InteractionUtils
