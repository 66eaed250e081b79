/*
 * Hands the tooltip component types to a module so that the module knows them. The one function
 * here holds no state and returns nothing: its whole effect is on the Module passed in, through
 * six calls of the variadic template Add, whose arguments are types and not objects. The includes
 * supply those types, so a new component needs both its header here and its name in one of the
 * lists. No component is created or run by this code.
 */
#include "client/tooltips/module.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/item_widgets/item_category.h"
#include "client/party/custom_party_members_state.h"
#include "client/skills/skill_view.h"
#include "client/tooltips/class_level_tooltips.h"
#include "client/tooltips/general_info_tooltip.h"
#include "client/tooltips/info_tooltip_frame.h"
#include "client/tooltips/information.h"
#include "client/tooltips/item_analytics.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_info_tooltip.h"
#include "client/tooltips/player_card.h"
#include "client/tooltips/skill_tooltip.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "client/tooltips/talent_tooltip.h"
#include "client/tooltips/tooltip_kinds.h"
#include "client/tooltips/unlock_tooltip_kinds.h"
#include "model/chat/chat_moderator_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/friends/friend_list_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/images/content_icons_container.h"
#include "ui/images/content_image.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

// The caller keeps ownership of the module, which is only borrowed for the length of the call. A
// name that no included header declares stops the build, but a component left out of the lists
// raises no compile error in this function, so check the lists whenever a component is added or
// renamed.
void RegisterTooltipTypes(Module& module) {
    // The widest list takes in the general frame, the item information parts and a run of plain
    // notification roots. Container components and the components of their lines stand as separate
    // entries, since naming a container does not name its parts.
    module.Add<InfoTooltipNotificationRootUIComponent, GeneralInfoTooltipNotificationRootUIComponent,
               GeneralInfoTooltipTargetUIComponent, InformationRootUIComponent, InformationLineContainerUIComponent,
               InformationLineUIComponent, ItemsAnalyticsController, ItemInfoTooltipNotificationRootUIComponent,
               ItemDetailedInfoUIComponent, ItemInfoTooltipAttributesUIComponent, ItemInfoTooltipAttributeUIComponent,
               ItemInfoTooltipParametersContainerUIComponent, ItemInfoTooltipParameterUIComponent,
               ItemModifiersInfoContainerUIComponent, ItemModifierInfoUIComponent,
               ItemUniqueModifiersInfoContainerUIComponent, ItemUniqueModifierInfoUIComponent, DamageTypeUIComponent,
               ItemInfoCleanEffectUIComponent, ItemInfoCleansEffectContainerUIComponent,
               ItemInfoElementalParametersUIComponent, ItemInfoWeaponSkillUIComponent,
               ExperienceInfoTooltipNotificationRootUIComponent,
               BattlePassExperienceInfoTooltipNotificationRootUIComponent,
               ClassExperiencePremiumTooltipNotificationRootUIComponent,
               OpenDiaryInfoTooltipNotificationRootUIComponent, LocationRankBonusInfoTooltipNotificationRootUIComponent,
               LocationFinalContainerInfoTooltipNotificationRootUIComponent,
               HiddenRewardInfoTooltipNotificationRootUIComponent>();
    module.Add<ClassLevelInfoTooltipNotificationRootUIComponent, EnergyKeysInfoTooltipNotificationRootUIComponent>();
    module.Add<TalentTooltipRootUIComponent, SkillTooltipRootUIComponent>();
    // Notification roots for places, recipes, equipment, shops and classes; each is a type of its
    // own and needs its own entry even where the names differ by one word.
    module.Add<LocationInfoTooltipNotificationRootUIComponent, GlobalMapNodeTierTooltipNotificationRootUIComponent,
               RecipeInfoTooltipNotificationRootUIComponent, EquipmentInfoTooltipNotificationRootUIComponent,
               NpcShopInfoTooltipNotificationRootUIComponent, ClassInfoTooltipNotificationRootUIComponent>();
    // The player card, whose handlers and description are in player_card.cpp.
    module.Add<PlayerInfoTooltipNotificationRootUIComponent>();
    // The stat and unit parameter tooltips, again with containers and their rows named one by one.
    module.Add<StatInfoTooltipNotificationRootUIComponent, StatInfoTooltipBonusDescriptionsContainerUIComponent,
               StatInfoTooltipBonusDescriptionUIComponent, UnitParameterInfoTooltipNotificationRootUIComponent,
               UnitParameterValueSourcesContainerUIComponent, UnitParameterValueSourceUIComponent,
               StatParameterUIComponent>();
}

} // namespace Orvane::Client::Tooltips
