/*
 * Registers the analytics controller and the UI components of the rarity extraction with a module.
 * The screen and popup headers only forward declare several classes that their handles point to,
 * such as Canvas::Graphic and Core::ITimeProvider, so the definitions are included here and the
 * types are complete where Module::Add is instantiated. A new handle to a forward-declared class
 * may need its header in this list too.
 */
#include "client/item_rarity_extraction/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_extraction/rarity_extraction_popup.h"
#include "client/item_rarity_extraction/rarity_extraction_screen.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_leveling_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/buttons/pressed_button.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RarityExtraction {

void RegisterRarityExtractionTypes(Module& module) {
    // The controller gets its work from RarityExtractionItemExtractedEvent, which
    // ClientRarityExtractionService sends, and not from a call by the screen or the popup.
    module.Add<RarityExtractionAnalyticsController>();
    // The parts of the screen from the inside out: the slots are fields of the details, and the
    // details are a field of the root.
    module.Add<RarityExtractionSourceSlotUIComponent, RarityExtractionResultSlotUIComponent,
               RarityExtractionDetailsUIComponent, RarityExtractionRootUIComponent>();
    module.Add<RarityExtractionNotificationRootUIComponent>();
}

} // namespace Orvane::Client::RarityExtraction
