/*
 * Makes the multiclass feature known to the program in two steps: its types go to a module, and
 * the services its screens share go to a dependency tree. ClientMulticlassService takes part in
 * both, while the controllers and the UI components are only added as types here.
 */
#include "client/multiclass/module.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/class_progress/class_description.h"
#include "client/class_progress/class_information.h"
#include "client/class_progress/class_talents.h"
#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/multiclass/client_multiclass_service.h"
#include "client/multiclass/multiclass_combination_details.h"
#include "client/multiclass/multiclass_controllers.h"
#include "client/multiclass/multiclass_create_screen.h"
#include "client/multiclass/multiclass_popups.h"
#include "client/multiclass/multiclass_screen_registries.h"
#include "client/notifiers/notifiers.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/skills/skill_previews.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/multiclass/multiclass_events.h"
#include "model/quests/quest_progress.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Multiclass {

// The headers of the registered classes forward-declare several field types, IPlayerItems and
// IGoodsPackPlayerServiceApi among them, and the includes above bring in their definitions. An
// include that looks unused may therefore be the one that completes a field's type.
void RegisterMulticlassTypes(Module& module) {
    // A new service or controller of the feature belongs in this list, a new UI component in the
    // next one.
    module.Add<ClientMulticlassService, MulticlassUnlockQuestsController, MulticlassAnalyticsController>();
    module.Add<MulticlassCombinationDetailsUIComponent, MulticlassCreateRootUIComponent,
               MulticlassCreateSelectionClassesContainerUIComponent, MulticlassCreateSelectionClassUIComponent,
               MulticlassCreateDescriptionUIComponent, MulticlassDetailsNotificationRootUIComponent,
               MulticlassCreateDetailsUIComponent, MulticlassCreateConfirmNotificationRootUIComponent>();
}

void InstallMulticlassServices(DependencyTree& tree) {
    // The create screen reads this state and changes it through store events alone, so its choice
    // has to live in the store and not in the component.
    tree.Register<Core::StoreInitStateActivator<Model::MulticlassCreateState>>();
    tree.Register<ClientMulticlassService>();
    // One bundle of registries, which the create screen hands down to its cards and to the
    // combination details.
    tree.Register<MulticlassScreenRegistries>();
}

} // namespace Orvane::Client::Multiclass
