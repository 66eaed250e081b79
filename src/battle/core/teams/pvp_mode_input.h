#pragma once

namespace Orvane::Battle {

// On the local player's input entity.
struct PvPModeInput {
    // The toggle was pressed, and has not become an action yet.
    bool HasClicked = false;
};

} // namespace Orvane::Battle
