/*
 * Declares the function that adds the battle pass services' types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterBattlePassServiceTypes(Module& module);

} // namespace Orvane::Services
