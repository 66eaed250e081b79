/*
 * Sets up a solo battle whose units are plain entities, each with a widget from a blueprint beside
 * it. The constructor registers the types and registries, StartBattle makes the world and the
 * camera, and AddUnit needs both, so the calls must come in that order. Entity and widget are
 * joined by nothing but the id that AddUnit gives to both. The widget is turned once, from the
 * camera's pose at that moment.
 */
#include "support/unit_widgets/unit_widget_battle.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/hud/lookup/units/unit_lookup_authorings.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/team_signals/team_signal_controllers.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/health_change_indicators.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "model/battle/player_in_game_state.h"
#include "platform/animation/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/team_signals/team_signals_registry.h"
#include "support/render/stage.h"
#include "ui/core/ui_update_controller.h"
#include "ui/module.h"

namespace Orvane::Testing {

using namespace Battle;

// The type modules must be registered before AddUnit loads a blueprint, as its objects are built
// from types looked up there.
UnitWidgetBattle::UnitWidgetBattle(Relay::NetworkObjectId ann) : BattleTest({&RegisterHudTypes}), TestCanvas(group) {
    Catalog::Get().Mount("content/assets");
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
    Add<UI::UIUpdateController>();
    Configure<Rules::TeamSignalsRegistry>();
    Configure<Rules::LocationRegistry>();
    Configure<InteractionVisualConfigRegistry>();
    // This is the one registry that gets an entry here. Its key 1 is the default Type of a Unit,
    // so a fixture that adds units of another type has to configure an entry for that type itself.
    Configure<UnitVisualRegistry>(R"({"1": {"WorldSpaceUIOffset": {"x": 0, "y": 2.4, "z": 0}}})");
    Configure<FractionVisualRegistry>();
    Configure<Rules::ClassConfigRegistry>();
    Configure<ClassVisualRegistry>();
    Configure<RoleVisualRegistry>();
    Configure<HealthChangeIndicatorRegistry>();
    Configure<EffectVisualConfigRegistry>();
    Configure<LeaderboardVisualRegistry>();
    Configure<Rules::RankVisualRegistry>();
    LookupStatesActivator(store).Activate();
    // No match tells the client who it is, so the event is dispatched by hand. A unit added with
    // the same id as ann is then the local player's own.
    store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                    Model::PlayerNetworkObjectIdChangedEvent{.Id = ann});
}

// The pointers world and battle are null until this has run, and battle is looked up in the world,
// so world is set first.
void UnitWidgetBattle::StartBattle(const Vector3& cameraPosition) {
    world = &StartSolo();
    battle = &world->Singleton<BattleGroup>();
    Spawn<UnitStatesLookupAuthoring>(battle);
    camera = AddCamera(cameraPosition, {0, 1, 0});
    camera->Owner().SetParent(group, true);
    camera->Owner().AddComponent<MainCamera>();
}

// The rotation comes from the camera's own axes and not from the line to the widget, so widgets at
// different places all lie parallel to the picture. It does not follow the camera: after a move,
// call this again. The widget must have a LookAtCameraTransformTarget, as the result is used
// unchecked.
void UnitWidgetBattle::FaceTheCamera(const SceneObject& widget) const {
    const Transform& view = camera->GetTransform();
    widget.GetComponent<LookAtCameraTransformTarget>()->TargetTransform()->SetRotation(
        RotationFacing(view.Forward(), view.Up()));
}

Ecs::Entity UnitWidgetBattle::AddUnit(const Unit& shown, const Vector3& position, std::string_view widget) {
    // The maximum is fixed at 100, so a Health of 40 stands for 40 of 100.
    MaxHealthParameter maxHealth;
    maxHealth.Value = 100;
    const Ecs::Entity unit = world->CreateEntityWith(
        BattleObjectId{shown.Id}, NameParameter{FixedString128Bytes(shown.Name)}, HealthParameter{shown.Health},
        maxHealth, EnergyShieldParameter{}, TeamParameters{.TeamId = shown.Team}, HealthChangeRequest{}, shown.Type,
        PvPMode{}, LevelParameter{3}, LifeCycleState{}, InteractActionParameters{}, ActionRequest{});
    // The requests are there but disabled: the unit has the components, yet nothing has been asked
    // of it. Left enabled, they would count as pending.
    world->SetEnabled<HealthChangeRequest>(unit, false);
    world->SetEnabled<InteractActionParameters>(unit, false);
    world->SetEnabled<ActionRequest>(unit, false);
    if (shown.IsPlayer) {
        world->Add<Battle::Player>(unit);
    }
    const Handle<SceneObject> shownWidget =
        Orvane::Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(widget)), &battle->Owner());
    shownWidget->GetTransform().SetPosition(position);
    shownWidget->GetComponent<UnitInGameRootUIComponent>()->SetId(shown.Id);
    FaceTheCamera(*shownWidget);
    // The box is 1.8 high and its centre is raised by half of that, so it stands on the position:
    // at y = 0 it reaches from 0 to 1.8.
    AddBox(position + Vector3{0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}, Colors::White,
           PlainMaterial(shown.IsPlayer ? Color::FromBytes(0x4a, 0xa8, 0xe8) : Color::FromBytes(0x8a, 0x86, 0x98)));
    return unit;
}

} // namespace Orvane::Testing
