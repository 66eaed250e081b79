#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane {

class Component;

// Marks a method of ORVANE_METHODS that a developer may call by name on a component of the running game, as in
// ORVANE_METHODS((Interact, DevelopmentCommand)). Such a method takes no arguments.
inline constexpr std::uint32_t DevelopmentCommand = 1;

// The commands that the components of the loaded scenes offer to a developer. Only enabled components on active
// objects offer theirs.
namespace DevelopmentCommands {

// Each name once, in the order the components are found.
std::vector<std::string_view> Offered();

// Of the components that offer the command, the one whose object stands nearest to `place`; the first found on a tie.
// Empty when none offers it.
Handle<Component> FindNearest(std::string_view name, const Vector3& place);

// Calls the command on the component; false when the component does not offer it.
bool Run(Component& component, std::string_view name);

} // namespace DevelopmentCommands
} // namespace Orvane
