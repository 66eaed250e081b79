#include "client/class_rank/module.h"

#include "client/class_rank/class_upgrade_button.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassRank {

void RegisterClassRankTypes(Module& module) {
    module.Add<ClassUpgradeButtonUIComponent>();
}

} // namespace Orvane::Client::ClassRank
