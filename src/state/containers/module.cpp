/*
 * Registers the container event types, each under an identifier of its own.
 */
#include "state/containers/module.h"

#include "platform/base/types/registry.h"
#include "state/containers/container_state.h"

namespace Orvane::State {

void RegisterContainerStateTypes(Module& module) {
    module.Add<ContainerCreatedEvent>("700636AA-659D-49F0-B20E-A937F061B416");
    module.Add<ItemMovedEvent>("E38945A0-82BF-4545-9DBC-566A041DA076");
    module.Add<ItemCountChangedEvent>("DEB31BF3-7927-4085-8A52-3AB5662200D9");
    module.Add<ItemDurabilityChangedEvent>("03514AD2-A264-490A-A609-0CD08A00CDD4");
    // The two flag events have the same fields, so swapping their identifiers would still compile;
    // keep each one with its type.
    module.Add<ItemFlagAddedEvent>("EDBAE0E2-6FD1-4882-B658-007D70A84277");
    module.Add<ItemFlagRemovedEvent>("86D03329-5FEC-4F12-A8D9-69C2723F923E");
}

} // namespace Orvane::State
