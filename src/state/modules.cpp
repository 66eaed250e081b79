/*
 * Enters the state modules in the type registry, each as a name paired with the function that adds
 * its types. This has to happen before a MetaStoreLoaderRegistry is built, since that one collects
 * the stored states and their own load handlers from the registered types.
 */
#include "state/modules.h"

#include "platform/base/types/registry.h"
#include "state/battle_pass/module.h"
#include "state/classes/module.h"
#include "state/containers/module.h"
#include "state/diaries/module.h"
#include "state/energy/module.h"
#include "state/equipment/module.h"
#include "state/friends/module.h"
#include "state/global_map/module.h"
#include "state/inventory/module.h"
#include "state/locations/module.h"
#include "state/maze/module.h"
#include "state/notifiers/module.h"
#include "state/npcs/module.h"
#include "state/player/module.h"
#include "state/quests/module.h"
#include "state/rate_us/module.h"
#include "state/rewards/module.h"
#include "state/scenarios/module.h"
#include "state/settings/module.h"
#include "state/shop/module.h"
#include "state/time/module.h"
#include "state/tracking/module.h"
#include "state/tutorial/module.h"

namespace Orvane::State {

// A new folder needs its include above and a line here. Without the line its states have no GUID
// from their module, so the loader neither requests nor creates them, and its own load handlers
// are not collected.
void RegisterStateModules() {
    TypeRegistry::AddModule("orvane.state.battle_pass", &RegisterBattlePassStateTypes);
    // The functions tend to use the singular where the folder has a plural: classes goes with
    // RegisterClassStateTypes, and npcs with RegisterNpcStateTypes.
    TypeRegistry::AddModule("orvane.state.classes", &RegisterClassStateTypes);
    TypeRegistry::AddModule("orvane.state.containers", &RegisterContainerStateTypes);
    TypeRegistry::AddModule("orvane.state.diaries", &RegisterDiaryStateTypes);
    TypeRegistry::AddModule("orvane.state.energy", &RegisterEnergyStateTypes);
    TypeRegistry::AddModule("orvane.state.equipment", &RegisterEquipmentStateTypes);
    TypeRegistry::AddModule("orvane.state.friends", &RegisterFriendStateTypes);
    TypeRegistry::AddModule("orvane.state.global_map", &RegisterGlobalMapStateTypes);
    TypeRegistry::AddModule("orvane.state.inventory", &RegisterInventoryStateTypes);
    TypeRegistry::AddModule("orvane.state.locations", &RegisterLocationStateTypes);
    // The name follows the folder: state/maze becomes orvane.state.maze.
    TypeRegistry::AddModule("orvane.state.maze", &RegisterMazeStateTypes);
    TypeRegistry::AddModule("orvane.state.notifiers", &RegisterNotifierStateTypes);
    TypeRegistry::AddModule("orvane.state.npcs", &RegisterNpcStateTypes);
    // Besides states and events, this module brings load handlers. Without it, a new player's
    // name, sex and first location would not be set up by them.
    TypeRegistry::AddModule("orvane.state.player", &RegisterPlayerStateTypes);
    TypeRegistry::AddModule("orvane.state.quests", &RegisterQuestStateTypes);
    TypeRegistry::AddModule("orvane.state.rate_us", &RegisterRateUsStateTypes);
    TypeRegistry::AddModule("orvane.state.rewards", &RegisterRewardStateTypes);
    TypeRegistry::AddModule("orvane.state.scenarios", &RegisterScenarioStateTypes);
    TypeRegistry::AddModule("orvane.state.settings", &RegisterSettingsStateTypes);
    TypeRegistry::AddModule("orvane.state.shop", &RegisterShopStateTypes);
    TypeRegistry::AddModule("orvane.state.time", &RegisterTimeStateTypes);
    TypeRegistry::AddModule("orvane.state.tracking", &RegisterTrackingStateTypes);
    TypeRegistry::AddModule("orvane.state.tutorial", &RegisterTutorialStateTypes);
}

} // namespace Orvane::State
