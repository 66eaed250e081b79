/*
 * Adds the loot glow providers, the stage controllers and the legendary mine controller to the
 * types of the module it is given, and then registers the codecs of the legendary mine.
 */
#include "client/loot_effects/module.h"

#include "battle/render/objects/mine_objects.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "client/location_state/location_container_group.h"
#include "client/loot_effects/legendary_mine.h"
#include "client/loot_effects/loot_vfx_controllers.h"
#include "client/loot_effects/loot_vfx_providers.h"
#include "configuration/core/item_registry.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_state_provider.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "relay/network_client.h"

namespace Orvane::Client::LootEffects {

void RegisterLootEffectTypes(Module& module) {
    // InteractiveObjectVFXProviderBase is not in the list: it leaves GetVFXReference pure, so only
    // the two providers that override it can be created.
    module.Add<LootObjectVFXProvider, SimpleInteractiveObjectVFXProvider, FirstInteractionVFXController,
               SimpleContainerStageVFXController, LegendaryMineVisualController>();
    RegisterLegendaryMineCodecs();
}

} // namespace Orvane::Client::LootEffects
