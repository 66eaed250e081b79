/*
 * Registers the wheel of fortune's components and its sound controller with the module it is
 * given, in a single call that keeps no state of its own.
 */
#include "client/wheel_of_fortune/module.h"

#include "client/common/common_buttons.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/wheel_of_fortune/wheel_of_fortune_preview.h"
#include "client/wheel_of_fortune/wheel_of_fortune_screen.h"
#include "client/wheel_of_fortune/wheel_of_fortune_sound.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "platform/animation/clip_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/grid_group.h"
#include "platform/canvas/scroll_view.h"
#include "rules/shop/config/loot_box_registries.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "ui/togglers/togglers.h"

namespace Orvane::Client::WheelOfFortune {

void RegisterWheelOfFortuneTypes(Module& module) {
    // The types are template arguments of one Add call, so a further component of the wheel joins
    // this list and its header joins the includes above.
    module
        .Add<WheelOfFortuneNotificationRootUIComponent, WheelOfFortuneAnimatorUIComponent,
             WheelOfFortuneScrollElementUIComponent, WheelOfFortunePreviewUIComponent, WheelOfFortuneSoundController>();
}

} // namespace Orvane::Client::WheelOfFortune
