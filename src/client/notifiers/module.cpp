#include "client/notifiers/module.h"

#include "client/notifiers/notifiers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Notifiers {

void RegisterNotifierTypes(Module& module) {
    module.Add<ActiveNotifiersProvider, NotifierUIComponent, SectionNotifierRootUIComponent,
               NotifierAnimationController, SectionNotifiersController>();
}

} // namespace Orvane::Client::Notifiers
