/*
 * Registers the root of the loot popup, the indicator it spawns and the group that scopes each
 * indicator, so that all three are known to the module.
 */
#include "client/loot_popup/module.h"

#include "client/loot_popup/unit_loot_indicators.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/player_containers.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::LootPopup {

void RegisterLootPopupTypes(Module& module) {
    module.Add<UnitLootIndicatorsRootUIComponent, UnitLootIndicatorUIComponent, LootUIElementGroup>();
}

} // namespace Orvane::Client::LootPopup
