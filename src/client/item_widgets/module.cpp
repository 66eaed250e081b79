/*
 * Adds the item widget component types to a module, grouped by the widget they belong to. The
 * function holds no conditions and no state, so each call adds the same set.
 */
#include "client/item_widgets/module.h"

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/dialogs/popups.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/durability_bar.h"
#include "client/item_widgets/interaction_cost.h"
#include "client/item_widgets/item_category.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/item_widgets/quick_slots.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_action_state.h"
#include "model/battle/player_input_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/scene/routine.h"
#include "rules/classes/class_config_registry.h"
#include "rules/quests/quest_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/buttons/pressed_button.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {

void RegisterItemWidgetTypes(Module& module) {
    // The main preview comes with its decorations and the two types that draw the stat icons.
    // BaseItemPreviewDetailsUIComponent is absent because its pure virtual IsActive makes it
    // abstract, so only its concrete subclasses can exist as objects. A new decoration class
    // belongs in this list as well.
    module.Add<ItemPreviewUIComponent, ItemPreviewBackgroundUIComponent, ItemPreviewCountUIComponent,
               ItemPreviewDurabilityUIComponent, ItemPreviewElementalBackgroundUIComponent, ItemPreviewLevelUIComponent,
               ItemPreviewLockUIComponent, ItemPreviewRankUIComponent, ItemPreviewRarityBackgroundUIComponent,
               ItemPreviewStatUIComponent, ItemPreviewTierUIComponent, ItemPreviewTypeUIComponent,
               ItemStatsContainerUIComponent, ItemStatUIComponent>();
    module.Add<ItemCategoryUIComponent>();
    // Both containers use ItemPreviewWithInfoUIComponent as their view type, so the three are
    // added together.
    module.Add<ItemPreviewWithInfoUIComponent, ItemPreviewWithInfoContainerUIComponent,
               ItemSlotPreviewContainerUIComponent>();
    // The container creates its slots as views of the first type, so the two go together here too.
    module.Add<QuickSlotUIComponent, QuickSlotContainerUIComponent>();
    module.Add<ActiveWeaponUIComponent, InteractionUIComponent, ActivePocketSlotUIComponent>();
    module.Add<AnimatedDurabilityBarUIComponent>();
    module.Add<InteractionCostUIComponent, InteractionCostRootUIComponent>();
}

} // namespace Orvane::Client::ItemWidgets
