/*
 * Makes three classes known to the module: an activator together with the frame counter, and the
 * two notices of changed states, each under a fixed GUID.
 */
#include "services/meta_store/module.h"

#include "platform/base/types/registry.h"
#include "services/meta_store/change_notices.h"
#include "services/meta_store/frame_counter.h"
#include "services/meta_store/meta_store_activators.h"

namespace Orvane::Services {

void RegisterMetaStoreServiceTypes(Module& module) {
    module.Add<MetaStorePackageActivator, FrameCounter>();
    module.Add<CurrentUserMetaStoreChangeState>("E3075140-A60F-4F1A-A7F8-CC33B8EE9BB4");
    module.Add<AnotherUserMetaStoreChangeState>("03BC4A90-3605-4A2C-8C7E-D2C5F72700C8");
}

} // namespace Orvane::Services
