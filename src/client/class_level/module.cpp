/*
 * Hooks the class level feature into the client: one function hands its controllers and UI
 * components to the module, the other puts its shared state and its registries into the dependency
 * tree. The two belong together, since the stat list registered by the first works from the
 * pending levels and the screen registries that the second installs. No game logic runs here and
 * nothing is kept between calls.
 */
#include "client/class_level/module.h"

#include "client/class_level/class_level_analytics.h"
#include "client/class_level/class_level_screen.h"
#include "client/class_level/class_level_screen_registries.h"
#include "client/class_level/class_parameters_preview.h"
#include "client/class_level/class_stat_points_controller.h"
#include "client/class_level/experience_premium.h"
#include "client/class_level/stat_allocation.h"
#include "client/common/currency_buttons.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_level/class_stat_events.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassLevel {

void RegisterClassLevelTypes(Module& module) {
    // These have no view of their own. ClassExperiencePremiumController, for one, only answers a
    // state event by queueing a window.
    module.Add<PlayerClassStatPointsController, ClassLevelUpAnalyticsController, StatAnalyticsController,
               ClassExperiencePremiumController>();
    // These are the views. ClassExperiencePremiumRootUIComponent shows the very notification that
    // ClassExperiencePremiumController queues, so the two registrations are a pair.
    module.Add<ClassLevelUpgradeRootUIComponent, ClassLevelUpgradeDetailsUIComponent, ClassLevelDetailsUIComponent,
               ClassLevelExperienceUIComponent, ClassStatUpgradeButtonsUIComponent,
               ClassStatUpgradeElementsContainerUIComponent, ClassStatUpgradeElementUIComponent,
               ClassLevelUpgradeParametersUIComponent, ClassLevelUpgradeStatParametersContainerUIComponent,
               ClassExperiencePremiumRootUIComponent>();
}

void InstallClassLevelStates(DependencyTree& tree) {
    // The pending levels are a state of their own, apart from the player's applied stats, so a
    // choice can be shown and priced before anything is applied.
    tree.Register<Core::StoreInitStateActivator<Model::ClassStatUpgradeState>>();
    // The stat rows and their container receive this set through a Ref and skip their work while
    // it is null.
    tree.Register<ClassLevelScreenRegistries>();
}

} // namespace Orvane::Client::ClassLevel
