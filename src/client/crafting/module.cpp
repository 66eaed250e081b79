#include "client/crafting/module.h"

#include "client/crafting/equipment_service_activator.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/crafting/stations/craft_details.h"
#include "client/crafting/stations/craft_screen.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/crafting/stations/repair_grid_layout.h"
#include "client/crafting/stations/repair_screen.h"
#include "client/crafting/stations/station_display.h"
#include "client/crafting/stations/station_interaction.h"
#include "client/crafting/stations/station_reactions.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "configuration/core/generator_registries.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Crafting {

void RegisterCraftingTypes(Module& module) {
    module
        .Add<RecipeRequirementItemsContainerUIComponent, RecipeRequirementItemUIComponent, EquipmentServiceActivator>();
    module.Add<EquipmentGroup, EquipmentInteractableObjectIdProvider, EquipmentConfigProvider,
               EquipmentTargetMarkerProvider>();
    module.Add<InitEquipmentController, InitContainerEquipmentController, EquipmentInteractionStageProvider,
               EquipmentRepairStageController, EquipmentInteractionProvider, EquipmentLockedAvailableProvider,
               EquipmentRestrictionController, ForceEquipmentInteractionController, OpenEquipmentScreenInteractionStep,
               EquipmentInteractionStep, EquipmentEffectInteractionStep>();
    module.Add<EquipmentRootUIComponent, EquipmentCraftIndicatorUIComponent, EquipmentLockedTimeUIComponent>();
    module.Add<EquipmentCraftProgressSoundController, EquipmentUISoundController, EquipmentCraftVisualController,
               EquipmentAnalyticsController>();
    module.Add<EquipmentRepairRootUIComponent, EquipmentsPreviewContainerUIComponent,
               RepairEquipmentsGridFlowLayoutGroup>();
    module.Add<EquipmentCraftRootUIComponent, EquipmentCraftRecipesContainerUIComponent,
               EquipmentCraftRecipeUIComponent, EquipmentCraftRecipeDetailsUIComponent,
               EquipmentCraftResultItemDescriptionUIComponent, EquipmentCraftResultProgressUIComponent>();
}

} // namespace Orvane::Client::Crafting
