/*
 * Gives the notifier state and its two events the GUIDs that they are stored and sent under, which
 * must not be swapped or reused.
 */
#include "state/notifiers/module.h"

#include "platform/base/types/registry.h"
#include "state/notifiers/active_notifiers_state.h"

namespace Orvane::State {

void RegisterNotifierStateTypes(Module& module) {
    module.Add<ActiveNotifiersState>("7CE308D3-7822-45FC-BFD1-7237716364DD");
    module.Add<NotifierAddedEvent>("874AC479-42F7-4ABB-8429-AC17192EFB9D");
    module.Add<NotifierRemovedEvent>("9536D408-C23B-44A5-AA66-28257C5ECDC6");
}

} // namespace Orvane::State
