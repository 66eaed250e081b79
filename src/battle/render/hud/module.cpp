/*
 * Registers the HUD's components, authorings, controllers and visual registries with the battle
 * module, then adds the HUD's systems to the registry that BattleSystems() returns. Nothing is
 * created or run for a battle here: the function names types and hands over registries and
 * systems. Types go straight to the module, while configuration registries go through one
 * PackageRegistries helper that ties them to the "battle.render" package. The groups follow the
 * HUD's features, so a feature's components and its registry tend to stand close together, with
 * the systems gathered at the end.
 */
#include "battle/render/hud/module.h"

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "battle/render/hud/input/aim_joysticks.h"
#include "battle/render/hud/input/player_input_actions.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/systems/lookup_systems.h"
#include "battle/render/hud/lookup/units/unit_lookup_authorings.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/hud/screen_markers/screen_markers_controller.h"
#include "battle/render/hud/screen_markers/screen_markers_ui.h"
#include "battle/render/hud/team_signals/team_signal_controllers.h"
#include "battle/render/hud/team_signals/team_signal_notifications.h"
#include "battle/render/hud/team_signals/team_signal_widgets.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_state_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/hud/widgets/durability_widgets.h"
#include "battle/render/hud/widgets/preview_widget.h"
#include "battle/render/units/health_change_indicators.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "rules/team_signals/team_signals_registry.h"

namespace Orvane::Battle {

void RegisterHudTypes(Module& module) {
    // The unit, player and location lookups have their counterparts at the end of the function,
    // where the matching lookup systems are added; a change to one group usually concerns both
    // places.
    module.Add<UnitStatesLookupAuthoring, UnitInCombatLookupAuthoring, UnitItemsLookupAuthoring>();
    module.Add<PlayerAttackLookupAuthoring, PlayerBlockersLookupAuthoring, PlayerConsumableLookupAuthoring,
               PlayerHealthLookupAuthoring, PlayerSkillsLookupAuthoring, PlayerSkillCastCompleteLookupAuthoring,
               PlayerBattleParametersLookupAuthoring, PlayerEffectsLookupAuthoring, PlayerTargetEffectsLookupAuthoring,
               HealQuestsDataLookupAuthoring, DamageQuestsDataLookupAuthoring>();
    module.Add<KillsToSpawnOpponentsProgressLookupAuthoring, MazeFloorTimerLookupAuthoring,
               MazeFloorStageLookupAuthoring, LocationModifierEffectsLookupAuthoring>();
    // The three controllers share the work of one signal. SendTeamSignalEvent reaches all of them:
    // the first passes it to the network, the second shows it on the sender's own unit and later
    // expires it, the third starts the cooldown. Leaving one out breaks its share without stopping
    // the others.
    module.Add<TeamSignalsUIConfig, TeamSignalsNetworkController, ActiveTeamSignalsController,
               TeamSignalsCooldownController>();
    // MainCamera and CameraTarget are also needs of ScreenMarkersRootUIComponent, which hands them
    // down to place the markers.
    module.Add<MainCamera, MainCameraAuthoring, MainCameraSetter, CameraTarget, CameraRigTargetFollow,
               CameraPresetController, LookAtTransform>();
    module.Add<VirtualJoystick, VirtualButton, PlayerInputActions, FixedJoystick, MovingJoystick>();
    // The controller writes the markers into the store; the three UI components read them from
    // there, root to container to single marker.
    module.Add<ScreenMarkersController, ScreenMarkerUIComponent, ScreenMarkersContainerUIComponent,
               ScreenMarkersRootUIComponent>();
    module.Add<HealthBarUIComponent, UnitHealthBarUIComponent, HealthStageUIComponent, HealthStagesContainerUIComponent,
               KnockdownDisablerUIComponent, SurvivalParameterEffectUIComponent>();
    module.Add<UnitNameUIComponent, UnitStatusKnockdownUIComponent, UnitStatusUIComponent,
               UnitInGameStatusManagerUIComponent, TeamSignalHealthBarMarkerUIComponent, LookAtCameraTransformTarget,
               UnitInGameRootUIComponent>();
    module.Add<UnitInteractionUIComponent, UnitKnockdownUIComponent, UnitPVPIconUIComponent>();
    module.Add<UnitClassUIComponent, UnitClassSmallUIComponent, UnitClassesContainerUIComponent, UnitLevelUIComponent,
               UnitLevelUpUIComponent, UnitExperienceUIComponent>();
    module.Add<UnitEffectUIComponent, UnitEffectContainerUIComponent, UnitUIEffectUIComponent, UnitPvPModeUIComponent,
               PVPMessagePopupUIComponent>();
    module.Add<SegmentedBar, DurabilityUIComponent, PresetDurabilityUIComponent, PreviewUIComponent>();
    // Binds the registries below to this module and package, so it has to stand before the first
    // registries.Add.
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<RoleVisualRegistry>("roles", "RoleVisual");
    registries.Add<DurabilityVisualConfigRegistry>("durability", "DurabilityVisualConfig");
    registries.Add<ProfanityWordsRegistry>("profanityWords", "ProfanityWords");
    // The first string is spelled in its own way for each registry: "classtalents" and
    // "healthchangeindicators" are all lower case, "hiddenReward" and "teamSignals" are not. It
    // can't be derived from the type's name, so copy it exactly when moving or adding an entry.
    registries.Add<ClassTalentVisualRegistry>("classtalents", "ClassTalentVisual");
    registries.Add<HiddenRewardVisualRegistry>("hiddenReward", "HiddenRewardVisual");
    module.Add<UnitUIBlueprintAuthoring, PlayerUnitUIBlueprintAuthoring, PhantomUnitUIBlueprintAuthoring,
               BattleTimeProvider, UnitWidgetFootprint, OwnUnitBarClearance>();
    module.Add<HealthChangeIndicatorView, SmallNumberView, HealthChangeIndicatorViewPool,
               UnitHealthChangeIndicatorsController>();
    registries.Add<HealthChangeIndicatorRegistry>("healthchangeindicators", "HealthChangeIndicator");
    module.Add<UnitMessageUIComponent, UnitMessageRootUIComponent, UnitMessageClearance,
               ClearUnitMessageStateController>();
    registries.Add<ChatVisualRegistry>("chat", "ChatVisual");
    module.Add<TeamSignalButtonUIComponent, TeamSignalsPopupButtonsUIComponent, TeamSignalsPopupRootUIComponent,
               TeamSignalCooldownButtonUIComponent>();
    module.Add<TeamSignalNotificationUIComponent, TeamSignalNotificationsUIComponent,
               TeamSignalNotificationsRootUIComponent>();
    // Just the component is listed: the state it fills and the events it dispatches are plain
    // structs that this function does not register.
    module.Add<RecentPlayerController>();
    registries.Add<UIGeneralRegistry>("ui", "UIGeneral");
    // This registry's type belongs to the rules, yet it is registered under the render package
    // along with the visual ones. ScreenMarkersController needs it to turn a signal id into an
    // icon and a colour.
    registries.Add<Rules::TeamSignalsRegistry>("teamSignals", "TeamSignal");

    // Held by reference, so that the calls below add to the battle's own registry; systems do not
    // go through the module as the types above do.
    SystemRegistry& systems = BattleSystems();
    AddUnitLookupSystems(systems);
    AddPlayerLookupSystems(systems);
    AddLocationLookupSystems(systems);
    AddUnitUISystems(systems);
    AddUnitWidgetSpreadSystems(systems);
    AddHealthChangeIndicatorSystems(systems);
}

} // namespace Orvane::Battle
