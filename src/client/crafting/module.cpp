/*
 * Registers the crafting types with the module it is given, in one function made of Add calls. The
 * types are template arguments, so the set is fixed at compile time and does not depend on any
 * state. A misspelled name or a missing include stops the build, but a type left out of the lists
 * still compiles and is simply not registered here.
 */
#include "client/crafting/module.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/crafting/crafting_recipe.h"
#include "client/crafting/equipment_service_activator.h"
#include "client/crafting/equipment_upgrade_service.h"
#include "client/crafting/player_craft_controller.h"
#include "client/crafting/player_craft_lists.h"
#include "client/crafting/player_craft_results.h"
#include "client/crafting/player_craft_screen.h"
#include "client/crafting/recipe_preview.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/crafting/stations/container_customization.h"
#include "client/crafting/stations/container_selection.h"
#include "client/crafting/stations/craft_details.h"
#include "client/crafting/stations/craft_screen.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/crafting/stations/repair_grid_layout.h"
#include "client/crafting/stations/repair_previews.h"
#include "client/crafting/stations/repair_screen.h"
#include "client/crafting/stations/station_display.h"
#include "client/crafting/stations/station_interaction.h"
#include "client/crafting/stations/station_reactions.h"
#include "client/crafting/stations/tier_track.h"
#include "client/crafting/stations/upgrade_notifiers.h"
#include "client/crafting/stations/upgrade_screen.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/core/generator_registries.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/scroll_view.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Crafting {

// Takes the module by reference and returns nothing, so its whole effect is on that module. Each
// type stands in one list; before adding a type, look through the other lists so that it is not
// named twice.
void RegisterCraftingTypes(Module& module) {
    // Add takes a list of types, so related types share one call. A new type can join the list it
    // belongs with, and its header must then be among the includes above.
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
    module.Add<CraftingRecipeUIComponent, EquipmentUpgradeNotifiersController>();
    module.Add<EquipmentUpgradeTiersContainerUIComponent, EquipmentUpgradeTierUIComponent,
               EquipmentUpgradeTierCraftUIComponent, EquipmentUpgradeTierSlotsUIComponent,
               EquipmentUpgradeTierSpeedUpUIComponent>();
    module.Add<EquipmentUpgradeRootUIComponent, EquipmentUpgradeTabsUIComponent, EquipmentUpgradeUIComponent,
               EquipmentUpgradeDetailsUIComponent>();
    // These components nest and are best changed together. PlayerCraftRecipesUIComponent feeds the
    // tier groups container, which feeds one container per tier, then one per type, then one view
    // per recipe, and that view feeds RecipeCustomPreviewUIComponent. Each level hands the next
    // its part of the state, so a new level in that chain belongs in this list too.
    module.Add<PlayerCraftRootUIComponent, PlayerCraftRecipesUIComponent,
               PlayerCraftRecipesTierGroupsContainerUIComponent, PlayerCraftRecipesTierGroupContainerUIComponent,
               PlayerCraftRecipesContainerUIComponent, PlayerCraftRecipeUIComponent, RecipeCustomPreviewUIComponent>();
    module.Add<RecipePreviewUIComponent, RecipeElementUIComponent>();
    module.Add<EquipmentCustomizationIconUIComponent, EquipmentContainerSelectorPreviewUIComponent,
               EquipmentCustomizationsSelectorContainerUIComponent,
               EquipmentContainerCustomizationNotificationRootUIComponent, EquipmentContainerSelectionUIComponent,
               EquipmentContainersSelectorUIComponent>();
    module.Add<PlayerCraftResultItemDescriptionUIComponent, PlayerCraftResultSetDescriptionUIComponent,
               PlayerCraftRecipeSetUIComponent>();
}

} // namespace Orvane::Client::Crafting
