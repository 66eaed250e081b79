#pragma once

#include <cstdint>
#include <optional>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/own_widget_scale.h"
#include "battle/render/hud/unit_ui/player_relation.h"
#include "battle/render/hud/unit_ui/unit_widget_root.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"

// The widget above a unit holds its parts by handle and its registries by need, so that what includes it needs their
// classes declared only; unit_in_game_root_ui_component.cpp knows them in full.

namespace Orvane::Rules {
struct TeamSignalsRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {

struct ActiveTeamSignalsState;
struct HealthChangeIndicatorRegistry;
class TeamSignalHealthBarMarkerUIComponent;
class UnitInGameStatusManagerUIComponent;
class UnitInteractionUIComponent;
class UnitKnockdownUIComponent;
class UnitLevelUpUIComponent;
struct UnitVisualEntry;
struct UnitWidgetRegistries;

// The transform that the camera-facing system turns towards the camera, and scales to look as large as the player's
// own widget.
class LookAtCameraTransformTarget final : public Component {
public:
    Handle<Transform> TargetTransform() const { return targetTransform; }
    // Scales the target as the widget resting at `rest` needs, seen through `view`.
    void Scale(const Vector3& rest, const Transform& view) {
        if (targetTransform) {
            size.Scale(*targetTransform, rest, view);
        }
    }

private:
    Handle<Transform> targetTransform;
    LooksAsLargeAsTheOwnWidget size;

    ORVANE_FIELDS(targetTransform)
};

struct UnitInGameRootCurrentState {
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<ActiveTeamSignalsState> ActiveTeamSignals;
    Snapshot<UnitStates> UnitStates;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<LeaderboardsState> LeaderboardsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
};

struct UnitInGameRootInternalState {
    Relay::NetworkObjectId Id;
    UnitState UnitState;
    std::int64_t LastSeenRevision = 0;
    std::optional<int> LastSeenLeaderboardRank;
    const UnitVisualEntry* UnitVisualEntry = nullptr;
};

// The widget above a unit. It reads the unit from the screens' copy of the battle, so it never touches the world, and
// re-renders only when that unit changed. It stays empty until it knows its unit. While a character talks to the
// player, the bar and name over the player's own unit are put away with the rest of the HUD: the character stands
// before the player, and the bar would cover its face. The rings of the units' interactions are put away with them.
class UnitInGameRootUIComponent final
    : public UI::RootUIComponent<UnitInGameRootCurrentState, UnitInGameRootInternalState>,
      public IUnitWidgetRoot {
public:
    // Picked up at the next update of the states; schedules nothing.
    void SetId(const Relay::NetworkObjectId& id) { internalState.Id = id; }
    Relay::NetworkObjectId GetId() const override { return internalState.Id; }
    Transform& WidgetTransform() const override { return GetTransform(); }

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDestroyed() override;

    PlayerRelation RelationOf(const UnitState& unit) const;
    UnitWidgetRegistries Registries() const;
    bool IsTalkShown() const;
    // A talk, another screen or a window stands over the battle.
    bool IsOwnPutAway() const;

    Need<FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ClassConfigRegistry> classRegistry;
    Need<ClassVisualRegistry> classVisualRegistry;
    Need<RoleVisualRegistry> roleVisualRegistry;
    Need<Rules::TeamSignalsRegistry> signalsRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<UnitVisualRegistry> unitVisualRegistry;
    Need<InteractionVisualConfigRegistry> interactionConfigRegistry;
    // Not read here, but the floating numbers over the unit need it.
    Need<HealthChangeIndicatorRegistry> healthChangeIndicatorRegistry;
    Need<EffectVisualConfigRegistry> effectVisualConfigRegistry;
    Need<LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<Transform> canvasTransform;
    Handle<UnitInGameStatusManagerUIComponent> statusComponent;
    Handle<TeamSignalHealthBarMarkerUIComponent> teamSignal;
    Handle<UnitKnockdownUIComponent> knockdownComponent;
    Handle<UnitInteractionUIComponent> interactionComponent;
    Handle<UnitLevelUpUIComponent> levelUpNotification;

    Handle<GroupComponent> definedIn;

    ORVANE_FIELDS(fractionVisualRegistry, classRegistry, classVisualRegistry, roleVisualRegistry, signalsRegistry,
                  timeProvider, locationRegistry, unitVisualRegistry, interactionConfigRegistry,
                  healthChangeIndicatorRegistry, effectVisualConfigRegistry, leaderboardVisualRegistry,
                  rankVisualRegistry, canvasTransform, statusComponent, teamSignal, knockdownComponent,
                  interactionComponent, levelUpNotification)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::LookAtCameraTransformTarget)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitInGameRootUIComponent)
