#include "ui/module.h"

#include "platform/base/types/registry.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::UI {

void RegisterUITypes(Module& module) {
    module.Add<UIUpdateController>();
}

} // namespace Orvane::UI
