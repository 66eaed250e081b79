/*
 * Connects the class rank feature to the client in two steps: one function adds its types to a
 * module, the other registers its states, registries and service in a dependency tree.
 * ClassRankUpgradeService goes through both, being added as a type and then registered with its
 * messages. The functions share nothing but the types they name, and each works only on the object
 * passed to it.
 */
#include "client/class_rank/module.h"

#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/class_rank/class_rank_analytics.h"
#include "client/class_rank/class_rank_controllers.h"
#include "client/class_rank/class_rank_screen_registries.h"
#include "client/class_rank/class_rank_upgrade_service.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/class_rank/rank_changed_notification.h"
#include "client/class_rank/rank_upgrade_amount.h"
#include "client/class_rank/rank_upgrade_screen.h"
#include "client/class_rank/rank_upgrade_widgets.h"
#include "client/common/tabs.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/item_preview.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/dependency_tree.h"
#include "core/container/group_component.h"
#include "core/ids/id_of_name.h"
#include "core/store/store_init_state_activator.h"
#include "model/class_rank/class_rank_events.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/class_rank/class_token_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/items/player_containers.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/indicators.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassRank {

// Adds types only; no instance is registered here. A new component, controller or service of this
// feature belongs in one of these lists.
void RegisterClassRankTypes(Module& module) {
    // The button's header only declares many of the classes behind its handles and snapshots,
    // which is why their full headers are included above.
    module.Add<ClassUpgradeButtonUIComponent>();
    // The service and the controllers, the part of the feature without widgets of its own.
    module.Add<ClassRankUpgradeService, PlayerClassRankController, UseClassTokenController,
               ClassRankUpgradeAnalyticsController>();
    module.Add<ClassRankChangedNotificationRootUIComponent, ClassRankUpgradeProgressUIComponent,
               ClassUpgradeParameterInfoUIComponent, ClassRankUpgradeParametersContainerUIComponent,
               ClassRankUpgradeUnlockUIComponent>();
    // The upgrade screen's root with its details, selected items and tooltip, and the root of the
    // notification about the selection.
    module.Add<ClassRankUpgradeRootUIComponent, ClassRankUpgradeDetailsUIComponent,
               SelectedClassUpgradeItemsContainerUIComponent, ClassRankUpgradeTooltipUIComponent,
               ClassRankUpgradeSelectionNotificationRootUIComponent>();
}

// Registers what the feature needs in the given tree. ClassUpgradeButtonRegistries is absent
// because the client core defines it, for the loadout and the HUD alike.
void InstallClassRankServices(DependencyTree& tree) {
    // The class that the class screens show, which the donation goes to.
    tree.Register<Core::StoreInitStateActivator<Model::ClassUpgradesState>>();
    // Holds the player's selection, whose IgniteItems the donation experience is summed from; the
    // sum takes a missing state as 0.
    tree.Register<Core::StoreInitStateActivator<Model::ClassRankUpgradeState>>();
    // The two notifications have states of their own, apart from the selection: one for a pick on
    // the upgrade screen, one for a changed rank.
    tree.Register<Core::StoreInitStateActivator<Model::ClassRankUpgradeSelectionNotificationState>>();
    tree.Register<Core::StoreInitStateActivator<Model::ClassRankChangeNotificationState>>();
    using Core::IdOf;
    using Core::UILocalizationId;
    tree.Register<ClassRankScreenRegistries>();
    // The service gets its player messages as localization ids made from names, so it holds no
    // text or key itself. Changing a name here changes the id that it receives, and the
    // localization entry has to follow. The messages are set by field name, in the order in which
    // the struct declares them, as designated initializers require. The tree's target group is
    // handed over as the second argument.
    tree.Register<ClassRankUpgradeService>(
        ClassRankUpgradeMessages{.MaxIgniteSlotsSelected = IdOf<UILocalizationId>("class_rank.max_picks"),
                                 .EquippedItemCannotBeSelected = IdOf<UILocalizationId>("class_rank.equipped"),
                                 .LockedItemCannotBeSelected = IdOf<UILocalizationId>("class_rank.locked"),
                                 .MaxRank = IdOf<UILocalizationId>("class_rank.max_rank"),
                                 .NotEnoughResources = IdOf<UILocalizationId>("class_rank.not_enough")},
        tree.TargetGroup());
}

} // namespace Orvane::Client::ClassRank
