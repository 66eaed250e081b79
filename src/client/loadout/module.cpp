/*
 * Registers the loadout's types with the module it is given: the 3D preview root, the preset
 * screen with its slots and showcase, the customization screen with its widgets, and an analytics
 * controller. It creates none of them itself and only hands their types to Module::Add.
 */
#include "client/loadout/module.h"

#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/widgets/preview_widget.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/class_selection/class_selection_screen.h"
#include "client/common/tabs.h"
#include "client/dialogs/popups.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/item_widgets/item_preview.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/preset_preview.h"
#include "client/loadout/preset_root.h"
#include "client/loadout/preset_showcase.h"
#include "client/loadout/preset_slots.h"
#include "client/loadout/sex_analytics_controller.h"
#include "client/notifiers/notifiers.h"
#include "core/time/time_provider_interface.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/graphic_effect.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/buttons/buttons.h"
#include "ui/images/preview_provider.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::Loadout {

void RegisterLoadoutTypes(Module& module) {
    // PresetPreviewEmissionConfigProvider is not added beside this root, because the root makes
    // that provider itself in OnDefined.
    module.Add<PresetPreviewRootUIComponent>();
    module.Add<PresetRootUIComponent, PresetSlotsUIComponent, PresetSlotUIComponent,
               PresetShowcaseParametersUIComponent, PresetShowcaseParameterUIComponent, PresetResourceUIComponent>();
    // Takes in the seven widget classes of customization_widgets.h. Their state structs and
    // CustomizationVisuals are not listed, so a new widget class belongs here while a new state
    // struct does not.
    module.Add<CustomizationRootUIComponent, CustomizationTypeTabsContainerUIComponent,
               CustomizationGroupsContainerUIComponent, CustomizationSlotsContainerUIComponent,
               CustomizationSlotUIComponent, GoodsPackCustomizationPreviewUIComponent, CustomizationDetailsUIComponent,
               CustomizationInfoUIComponent, CustomizationInfoTooltipNotificationRootUIComponent>();
    module.Add<SexAnalyticsController>();
}

} // namespace Orvane::Client::Loadout
