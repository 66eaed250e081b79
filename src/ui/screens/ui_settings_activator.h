#pragma once
#include "core/declarations.h"

namespace Orvane::UI {

// Registers the screen input.
struct InputActivator {
    static void Install(DependencyTree& tree);
};

// Installs the screen input and keeps the display awake.
struct UISettingsActivator {
    static void Install(DependencyTree& tree);
};

} // namespace Orvane::UI
