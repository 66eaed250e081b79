/*
 * Adds the shared client components to a module in one call: buttons and input helpers, reputation
 * widgets, map and scene behaviours, and tabs. The types are named as template arguments, so the
 * list is fixed when the code is built.
 */
#include "client/common/module.h"

#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/common/scene_helpers.h"
#include "client/common/tabs.h"
#include "client/common/terrain_to_mesh.h"
#include "client/common/toast_view.h"
#include "client/common/utilities.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Common {

void RegisterCommonTypes(Module& module) {
    module.Add<CurrencyButtonUIComponent, CurrencyButtonWithAvailableCountUIComponent, AdsButtonUIComponent,
               MoveItemsButtonUIComponent, SortItemsButtonUIComponent, FrameTickController, TextInputValidator>();
    // The template behind the two level widgets is not listed itself; its two final subclasses
    // stand for it, each bound to one state type.
    module.Add<FractionReputation::FractionReputationLevelUIComponent,
               FractionReputation::ReputationRestrictionLevelUIComponent,
               FractionReputation::FractionReputationsContainerUIComponent,
               FractionReputation::FractionReputationLevelsContainerUIComponent,
               FractionReputation::ReputationAvailableRestrictionRootUIComponent,
               FractionReputation::EquipmentUpgradePreviewUIComponent>();
    // Takes in each component class that scene_helpers.h defines, besides the mesh and toast
    // types.
    module
        .Add<LinkTransform, GlobalMapDuckController, GlobalMapDucksController, UICircularMotion, MazeUISoundController,
             GlobalMapNodePointerUIComponent, MinimapPlayerCountUIComponent, TerrainToMesh, ToastView>();
    module.Add<Tabs::TabButtonUIComponent, Tabs::TabRectUIComponent, Tabs::FractionTabsContainerUIComponent,
               Tabs::ItemTypeTabsContainerUIComponent>();
}

} // namespace Orvane::Client::Common
