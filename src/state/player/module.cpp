/*
 * Registers the player's stored states, their events and two load handlers. States and events
 * carry the GUIDs that identify them on the wire; the handlers carry none, because they only run
 * in the client. The collector finds the handlers by their base class, and the loader then uses
 * them for their states in place of the default.
 */
#include "state/player/module.h"

#include "platform/base/types/registry.h"
#include "state/player/customization_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/load_handlers.h"
#include "state/player/player_location_state.h"
#include "state/player/player_presentation_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/player/player_state.h"
#include "state/player/stored_privacy_state.h"

namespace Orvane::State {

void RegisterPlayerStateTypes(Module& module) {
    // Each state needs its GUID to be loaded at all, and each event needs one to be sent, so a new
    // event must be added here along with its struct.
    module.Add<PlayerState>("BEE25E5E-9DAA-4EDD-8F2B-45F75A5BCC3D");
    module.Add<NameChangedEvent>("27FE739B-BF75-45B4-B508-E4E637275663");
    module.Add<NameChangeTimeChangedEvent>("2D8AD99F-4B0E-4B62-A19A-BA0B0DD5936A");
    module.Add<NameForcedChangedEvent>("F3A2E1B4-7C8D-4E9F-A5B6-123456789ABC");
    module.Add<NameForcedResetEvent>("D7E4F5A8-1B2C-4D6E-9F7A-987654321DEF");
    module.Add<SexChangedEvent>("5D98E2D7-2111-4DC7-98AB-484FF6048436");
    module.Add<LifeStatusChangedEvent>("B3F39A70-A912-4BC3-8D38-489FD3D17C36");
    // Without this line PlayerState would still load, but through the default handler, and a new
    // player would start from a blank state with no name or sex event sent.
    module.Add<PlayerMetaStoreLoadHandler>();

    // This state and the others without a handler here get a DefaultLoadHandler, which creates
    // them blank at revision 0.
    module.Add<LastOnlineTimeState>("364B77A2-EB09-47ED-9727-504680DF379C");
    module.Add<LastOnlineTimeChangedEvent>("F3CA5C71-43B0-4450-A8E8-DF3E8C90BBCA");

    module.Add<PlayerResurrectionState>("77ED0F61-AE44-4A95-A059-CFF327BCFF0D");
    module.Add<PlayerResurrectionTokensCountChangedEvent>("5931C562-E4FE-478F-A438-66BBA5794017");

    module.Add<PlayerPresentationState>("2BEA61AA-4649-4158-8448-39A9B2521A71");
    module.Add<PlayerPresentationBackpackHideStateChangedEvent>("6C0A3D15-8AAD-411D-9639-A12A6434821C");

    module.Add<PlayerLocationState>("E33FB17B-9F5F-4C3C-B9B8-5BBA6098126E");
    module.Add<GlobalMapIsActiveStateChangedEvent>("0F96D533-C8A7-4A41-8AF8-D4448B5B3C58");
    module.Add<PlayerCurrentLocationChangedEvent>("76A4F22C-CDB7-4024-93AE-40A47141B563");
    // Replaces the default in the same way, so that a new player starts in the tutorial catacomb.
    module.Add<PlayerLocationStateMetaStoreLoadHandler>();

    module.Add<CustomizationState>("644062CC-E0CE-41B8-B72A-F05C4EB90C90");
    module.Add<HeadCustomizationChangedEvent>("7C047E6B-837C-4C89-BA83-B642DC4104A7");
    module.Add<SuitCustomizationChangedEvent>("320D9B93-1242-4DA4-9387-2160E7F1978C");
    module.Add<BackpackCustomizationChangedEvent>("344E6D8B-D29D-4C40-A9D7-E9F7908730CB");
    module.Add<CustomizationUnlockedEvent>("D0FB028F-E2AB-4D8F-AB2E-E0037B84C948");

    // The privacy state is stored like the rest, so it comes back in the same start-up request.
    module.Add<StoredPrivacyState>("A179DC42-0298-431A-9C82-D22899C6EFCC");
    module.Add<PrivacyVersionUpdatedEvent>("555ABB90-48E4-466C-98F2-CB129CEDE3C4");
}

} // namespace Orvane::State
