#include "client/class_rank/module.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/notifiers/notifiers.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"

namespace Orvane::Client::ClassRank {

void RegisterClassRankTypes(Module& module) {
    module.Add<ClassUpgradeButtonUIComponent>();
}

} // namespace Orvane::Client::ClassRank
