/*
 * Hands the altar feature's types to a Module in two calls, one for the logic and one for the UI
 * components. The types are template arguments, so their headers are included here, while
 * client/altar/module.h gets by with a forward declaration of Module.
 */
#include "client/altar/module.h"

#include "client/altar/altar_analytics.h"
#include "client/altar/altar_interaction.h"
#include "client/altar/altar_screen.h"
#include "client/common/currency_buttons.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "model/shop/available_offers_interface.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Altar {

void RegisterAltarTypes(Module& module) {
    module.Add<AltarDesiresGroup, AltarDesiresIdProvider, OpenAltarScreenInteractionStep,
               AltarDesiresVisualVFXController, AltarDesiresAnalyticsController>();
    // Besides the screen's root these are the five component classes of altar_widgets.h; a
    // component added there has its place in this list.
    module.Add<AltarDesiresRootUIComponent, AltarDesiresProgressUIComponent, AltarDesiresItemUIComponent,
               AltarDesiresDecorationUIComponent, AltarDesiresTabsContainerUIComponent, AltarDesiresTabUIComponent>();
}

} // namespace Orvane::Client::Altar
