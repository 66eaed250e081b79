/*
 * Makes the location modifiers known to the program: the component that lays them, the codecs of
 * their replicated data, and the systems for the astral debuff and for replicating the source. The
 * systems for deaths and for the end of the location are not added here, since they enter a world
 * on demand.
 */
#include "battle/locations/modifiers/systems/module.h"

#include "battle/core/replication/native_list_codec.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "battle/locations/modifiers/systems/location_modifier_effect_authoring.h"
#include "battle/locations/modifiers/systems/registration.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {

void RegisterLocationModifierTypes(Module& module) {
    using LocationModifierAstralDebuffBufferElementCodec =
        Relay::RecordCodec<LocationModifierAstralDebuffBufferElement>;
    using LocationModifierAstralDebuffListCodec = NativeListCodec<LocationModifierAstralDebuffList>;
    using LocationModifierIdListCodec = NativeListCodec<LocationModifierIdList>;

    module.Add<LocationModifierEffectAuthoring>();
    // The debuff element needs a codec of its own besides the one for the list.
    Relay::RegisterCodecs<LocationModifierAstralDebuffBufferElementCodec, LocationModifierAstralDebuffListCodec,
                          LocationModifierIdListCodec>();

    AddAstralDebuffSystem(BattleSystems());
    AddEffectSourceReplicationSystems(BattleSystems());
}

} // namespace Orvane::Battle
