#pragma once

#include "platform/base/types/type.h"

namespace Orvane::Client::HUD {

// The class of the battle HUD's root, for code that looks for it in a scene and needs no more of it than its object:
// hud_root.h brings in every widget and registry that the HUD reads.
Type HudRootType();

} // namespace Orvane::Client::HUD
