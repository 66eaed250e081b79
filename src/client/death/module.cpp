#include "client/death/module.h"

#include "client/death/death_item_loss.h"
#include "client/death/death_notification_types.h"
#include "client/death/death_notifications.h"
#include "client/death/life_status_controllers.h"
#include "client/death/player_input_controllers.h"
#include "client/death/respawn.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::LifeCycle {

void RegisterDeathTypes(Module& module) {
    Configuration::PackageRegistries(module, "client.core")
        .Add<PlayerResurrectionConfigRegistry>("resurrection", "PlayerResurrection");
    module.Add<PlayerLifeStatusController, UnitKilledController, UnitKnockDownLocationController,
               PlayerRespawnController, Input::PlayerInputController, Input::PlayerInteractInputAuthoring>();
    module.Add<DeadNotificationStateRootUIComponent, DeadNotificationTutorialRootUIComponent,
               DeadNotificationFirstStageDefaultUIComponent, DeathNotificationSecondStageDefaultUIComponent,
               DeadNotificationDefaultRootUIComponent, DeathItemLossPreviewUIComponent,
               DeathItemLossPreviewsContainerUIComponent>();
}

} // namespace Orvane::Client::LifeCycle

ORVANE_DESCRIBE_HERE(Orvane::Client::LifeCycle::PlayerResurrectionConfigRegistry::Entry)
