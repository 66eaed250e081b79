/*
 * Declares the battle HUD's type registration, with Module merely forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::HUD {

void RegisterBattleHudTypes(Module& module);

} // namespace Orvane::Client::HUD
