/*
 * Registers the state of the player's clock offset and the events that shift and reset it, each
 * under its own GUID literal.
 */
#include "state/time/module.h"

#include "platform/base/types/registry.h"
#include "state/time/player_time_state.h"

namespace Orvane::State {

void RegisterTimeStateTypes(Module& module) {
    module.Add<PlayerTimeState>("222AB076-32CC-4AF1-A5EC-4D35B1F49BB3");
    module.Add<PlayerTimerOffsetChangedEvent>("BE4FED6D-7979-483A-896C-F1FDC8A28ADC");
    module.Add<PlayerTimeOffsetResetEvent>("3AB0D689-2776-4A0F-872E-45F15125464A");
}

} // namespace Orvane::State
