/*
 * Registers the two side menu components with the module, which needs their full declarations from
 * side_menu.h.
 */
#include "client/side_menu/module.h"

#include "client/side_menu/side_menu.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::SideMenu {

void RegisterSideMenuTypes(Module& module) {
    module.Add<SideMenuNotificationRootUIComponent, SoundMuteRootUIComponent>();
}

} // namespace Orvane::Client::SideMenu
