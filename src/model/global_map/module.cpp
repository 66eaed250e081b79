#include "model/global_map/module.h"

#include "model/global_map/selection_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Model {

void RegisterGlobalMapModelTypes(Module& module) {
    module.Add<GlobalMapSelectionState>();
}

} // namespace Orvane::Model
