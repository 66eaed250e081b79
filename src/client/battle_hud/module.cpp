/*
 * Adds the classes of the battle HUD's components to the module it is given, in a single call.
 */
#include "client/battle_hud/module.h"

#include "battle/render/objects/target_markers.h"
#include "client/battle_hud/currency_and_reputation.h"
#include "client/battle_hud/hud_root.h"
#include "client/battle_hud/low_hp_indicator.h"
#include "client/battle_hud/status_widgets.h"
#include "client/battle_hud/target_clearance.h"
#include "client/battle_hud/target_unit_panel.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::HUD {

void RegisterBattleHudTypes(Module& module) {
    // The classes are template arguments, so their headers are included above; target_markers.h
    // defines the marker classes that target_clearance.h just forward-declares.
    module.Add<HUDRootUIComponent, TargetUnitUIComponent, ElementalWeaknessUIComponent, PingUIComponent,
               BatteryUIComponent, CurrencyAndReputationRootUIComponent, LowHp::LowHpIndicatorRootUIComponent,
               LowHp::LowHpIndicatorVignetteUIComponent, TargetClearance>();
}

} // namespace Orvane::Client::HUD
