/*
 * Adds the party's controllers and UI components to a module. The controllers that
 * CustomPartyControllersActivator registers with the dependency tree, such as
 * CustomPartyInvitationController, are not in these lists; they come into play by that other way.
 */
#include "client/party/module.h"

#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/dialogs/popups.h"
#include "client/party/battle_party_controllers.h"
#include "client/party/custom_party_analytics_controller.h"
#include "client/party/custom_party_entrance.h"
#include "client/party/custom_party_invitation_notifications.h"
#include "client/party/custom_party_member_controllers.h"
#include "client/party/custom_party_notifications.h"
#include "client/party/custom_party_popups.h"
#include "client/party/custom_party_screen.h"
#include "client/party/party_controllers.h"
#include "client/party/party_panel_place.h"
#include "client/party/unit_relation_provider.h"
#include "platform/base/types/registry.h"
#include "services/party/party_services.h"
#include "services/ratings/rating_provider.h"
#include "state/meta_store/meta_store_service.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::Party {

void RegisterPartyTypes(Module& module) {
    // CustomPartyLeaveController stands here, while the other controllers of its header are
    // registered by CustomPartyControllersActivator.
    module.Add<CustomPartyLeaveController, UnitInGameTypeIdProvider, CustomPartyMemberStatesUpdateController,
               ClearBattlePartyController, BattlePartyMemberStatesController>();
    // The first four build on one another: the root holds the container, the container is made of
    // member components, and each member holds a location component.
    module.Add<CustomPartyRootUIComponent, CustomPartyMembersContainerUIComponent, CustomPartyMemberUIComponent,
               CustomPartyMemberLocationUIComponent, CustomPartyInvitePopupRootUIComponent,
               CustomPartyLeavePopupRootUIComponent, CustomPartyLocationRequestPopupRootUIComponent,
               PartyPanelPlaceUIComponent>();
    // Both entrance controllers are listed, because which of them is attached is settled only in
    // CustomPartyServicesActivator, by whether the play is local.
    module.Add<CustomPartyLocationEntranceController, NoServerCustomPartyLocationEntranceController,
               CustomPartyInvitationNotificationsController, CustomPartyAnalyticsController,
               CustomPartyNotificationsController>();
}

} // namespace Orvane::Client::Party
