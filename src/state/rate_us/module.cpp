/*
 * Registers the state of the rating prompt and its events, each under a fixed GUID literal, so an
 * id stays with its type whatever the order of the lines.
 */
#include "state/rate_us/module.h"

#include "platform/base/types/registry.h"
#include "state/rate_us/rate_us_state.h"

namespace Orvane::State {

void RegisterRateUsStateTypes(Module& module) {
    module.Add<RateUsState>("6A864A66-4804-4571-B99B-5B7FF6254323");
    module.Add<RateUsNotificationRatedChangedEvent>("EEA574C7-226C-4AAD-A57A-FAF2C08C18C4");
    module.Add<RateUsNotificationShowedEvent>("2973BEB8-0D9D-4AB7-8579-82D9F23764C0");
    module.Add<RateUsNotificationDisabledEvent>("AC626122-1EF4-400E-A0D4-60FF0F4410AA");
}

} // namespace Orvane::State
