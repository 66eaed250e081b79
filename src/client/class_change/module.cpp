#include "client/class_change/module.h"

#include "client/class_change/class_change_controllers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassChange {

void RegisterClassChangeTypes(Module& module) {
    module.Add<ClassChangeProgressController, ClassChangeAuthoring>();
}

} // namespace Orvane::Client::ClassChange
