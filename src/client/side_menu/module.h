/*
 * Declares the side menu's registration, needing only a forward-declared module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::SideMenu {

void RegisterSideMenuTypes(Module& module);

} // namespace Orvane::Client::SideMenu
