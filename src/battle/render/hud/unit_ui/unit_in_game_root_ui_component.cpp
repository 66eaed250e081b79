#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"

#include "battle/core/world/battle_group.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_state_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/type_of.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/team_signals/team_signals_registry.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Battle {

// The screen markers of the battle find every unit widget in the battle group.
void UnitInGameRootUIComponent::OnDefined() {
    GroupComponent* group = SearchGroupInParents(TypeId<BattleGroup>());
    definedIn = group ? group : &Group();
    definedIn->Define(Ref<IUnitWidgetRoot>(this));
}

void UnitInGameRootUIComponent::OnDestroyed() {
    if (definedIn) {
        definedIn->Undefine(Ref<IUnitWidgetRoot>(this));
    }
    RootUIComponent::OnDestroyed();
}

void UnitInGameRootUIComponent::OnCreate() {
    if (interactionComponent) {
        interactionComponent->InitState().IsLooting = false;
        interactionComponent->Owner().SetActive(false);
    }
    if (knockdownComponent) {
        knockdownComponent->Owner().SetActive(false);
    }
    if (statusComponent) {
        statusComponent->Owner().SetActive(false);
    }
}

void UnitInGameRootUIComponent::OnStateChanges() {
    if (!currentState.UnitStates || !currentState.UnitStates->TryGetValue(internalState.Id, internalState.UnitState)) {
        return;
    }
    // A signal comes and goes while its sender stands still, so the marker does not wait for the unit to change.
    if (teamSignal) {
        const TeamSignalState* signal = currentState.ActiveTeamSignals
                                            ? currentState.ActiveTeamSignals->ActiveSignals.Find(internalState.Id)
                                            : nullptr;
        UI::UpdateComponent(teamSignal)->Signal = signal ? &signalsRegistry->GetOrDefault(signal->SignalId) : nullptr;
    }
    // Nor does the flash of a new level wait for it: a window that opens or closes holds it back or lets it show.
    if (levelUpNotification) {
        UI::UpdateComponent(levelUpNotification)->IsHeld = IsOwnPutAway();
    }
    // Every unit widget hears of every change of a unit: the others stop here. A rank that arrives later still counts.
    const UnitState& unit = internalState.UnitState;
    const std::optional<int> rank =
        LeaderboardStateUtil::FindRank(currentState.LeaderboardsState.State.Get(), unit.UserId, unit.ClassData.Id);
    if (internalState.LastSeenRevision == unit.Revision && internalState.LastSeenLeaderboardRank == rank) {
        return;
    }
    internalState.LastSeenRevision = unit.Revision;
    internalState.LastSeenLeaderboardRank = rank;

    if (statusComponent) {
        UI::UpdateComponent(statusComponent, {.UnitState = unit,
                                              .Relation = RelationOf(unit),
                                              .PlayerLocationState = currentState.PlayerLocationState,
                                              .LeaderboardsState = currentState.LeaderboardsState,
                                              .Registries = Registries(),
                                              .LocationRegistry = Ref<Rules::LocationRegistry>(locationRegistry),
                                              .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                              .PlayerState = currentState.PlayerState});
    }
    if (knockdownComponent) {
        UI::UpdateComponent(knockdownComponent, {.IsKnockdown = unit.LifeCycleType == LifeCycleType::Knockdown,
                                                 .KnockdownState = unit.KnockdownState,
                                                 .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
    }
    if (levelUpNotification) {
        UI::UpdateComponent(levelUpNotification,
                            {.ClassId = unit.ClassData.Id, .Level = unit.ClassData.Level, .IsHeld = IsOwnPutAway()});
    }
    if (interactionComponent) {
        UI::UpdateComponent(interactionComponent, {.IsLooting = unit.InteractionState.IsInteraction,
                                                   .InteractionId = unit.InteractionState.InteractionId,
                                                   .LootingTime = unit.InteractionState.InteractionTime,
                                                   .InteractionVisualRegistry =
                                                       Ref<InteractionVisualConfigRegistry>(interactionConfigRegistry),
                                                   .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
    }
}

UnitWidgetRegistries UnitInGameRootUIComponent::Registries() const {
    return {.ClassConfigRegistry = Ref<Rules::ClassConfigRegistry>(classRegistry),
            .ClassVisualRegistry = Ref<ClassVisualRegistry>(classVisualRegistry),
            .FractionVisualRegistry = Ref<FractionVisualRegistry>(fractionVisualRegistry),
            .RoleVisualRegistry = Ref<RoleVisualRegistry>(roleVisualRegistry),
            .EffectVisualConfigRegistry = Ref<EffectVisualConfigRegistry>(effectVisualConfigRegistry),
            .LeaderboardVisualRegistry = Ref<LeaderboardVisualRegistry>(leaderboardVisualRegistry),
            .RankVisualRegistry = Ref<Rules::RankVisualRegistry>(rankVisualRegistry)};
}

PlayerRelation UnitInGameRootUIComponent::RelationOf(const UnitState& unit) const {
    const Relay::NetworkObjectId player =
        currentState.PlayerInGame ? currentState.PlayerInGame->Id : Relay::NetworkObjectId::Empty;
    if (internalState.Id == player) {
        return PlayerRelation::Self;
    }
    const UnitStates& units = *currentState.UnitStates;
    const int playerTeam = units.Contains(player) ? units.GetRef(player).TeamId : 0;
    return playerTeam == unit.TeamId ? PlayerRelation::Ally : PlayerRelation::Enemy;
}

bool UnitInGameRootUIComponent::IsTalkShown() const {
    return currentState.ScreenState && currentState.ScreenState->ActiveScreen == Rules::ScreenType::NpcDialogue;
}

namespace {

// The notices that tell something over the battle and leave it in view, undimmed, rather than a window over it.
bool LeavesTheBattleInView(Rules::NotificationType shown) {
    using enum Rules::NotificationType;
    return shown == None || shown == LocationTask || shown == DiaryQuestChainCompleted ||
           shown == DiaryQuestItemCollected || shown == TeamSignalsMenu;
}

} // namespace

// The player's own bar stands in the middle of the screen, where the title of a window or a screen is, and being the
// brightest thing there, it read through the window's dimmer as a box round the title. It is put away while one is
// open, as for a talk, and comes back when the battle is in view again.
bool UnitInGameRootUIComponent::IsOwnPutAway() const {
    const bool isOwn = currentState.PlayerInGame && internalState.Id == currentState.PlayerInGame->Id;
    const bool isScreenShown =
        currentState.ScreenState && currentState.ScreenState->ActiveScreen != Rules::ScreenType::None;
    const bool isWindowShown =
        currentState.NotificationState && !LeavesTheBattleInView(currentState.NotificationState->ActiveNotification);
    return isOwn && (isScreenShown || isWindowShown);
}

void UnitInGameRootUIComponent::OnRender() {
    if (internalState.LastSeenRevision < 1) {
        return;
    }
    const UnitState& unit = internalState.UnitState;
    const bool isAlive = unit.LifeCycleType != LifeCycleType::Dead;
    if (statusComponent) {
        statusComponent->Owner().SetActive(isAlive && !IsOwnPutAway());
    }
    // The ring of what a unit uses stands over its name, where the crowd's spread does not keep it off the face of
    // the character who speaks: it is put away for a talk, and shows again, still running, once the talk is over.
    if (interactionComponent) {
        interactionComponent->Owner().SetActive(isAlive && !IsTalkShown());
    }
    // Computer-controlled units show no countdown.
    if (knockdownComponent) {
        knockdownComponent->Owner().SetActive(unit.IsPlayer && unit.LifeCycleType == LifeCycleType::Knockdown);
    }
    if (!internalState.UnitVisualEntry) {
        internalState.UnitVisualEntry = unitVisualRegistry->TryGet(unit.UnitId);
        if (!internalState.UnitVisualEntry) {
            return;
        }
    }
    if (canvasTransform) {
        canvasTransform->SetLocalPosition(internalState.UnitVisualEntry->WorldSpaceUIOffset);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::LookAtCameraTransformTarget)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitInGameRootUIComponent)
