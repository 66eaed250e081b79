/*
 * Draws the panel of a maze floor: a countdown with its goal line, and the row of abilities taken.
 * State flows down from MazeRootUIComponent, which gathers snapshots and services and hands its
 * two children a new current state through UI::UpdateComponent. The timer passes parts of it on to
 * its bar and goal line, and the ability summary to its bar and the container, which fills one
 * view per place. Between state changes the timer also moves by itself, as OnFrame compares the
 * clock with the stored second and edits the internal state on a difference.
 */
#include "client/maze/maze_hud.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "client/maze/maze_floor_timer_extensions.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_utils.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/maze/maze_timer_rules.h"
#include "rules/maze/maze_visual_registries.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

using Animation::Tween;

// Sorts the stage into one of three goals for OnRender to draw; the parent has to supply
// StageState. Without MazeFloorData the last stage can't be told from the others, so a completed
// stage counts as StageCompleted.
void MazeTimerGoalUIComponent::OnStateChanges() {
    const Battle::MazeFloorCurrentStageState& stage = *currentState.StageState;
    if (!stage.IsCompleted()) {
        internalState.State = MazeTimerGoalState::StageIncompleted;
    } else if (currentState.MazeFloorData && Model::IsLastStage(*currentState.MazeFloorData, stage.Index())) {
        internalState.State = MazeTimerGoalState::LastStageCompleted;
    } else {
        internalState.State = MazeTimerGoalState::StageCompleted;
    }
}

void MazeTimerGoalUIComponent::OnRender() {
    const auto show = [this](Core::UILocalizationId id, const AssetReference& icon) {
        text->SetText(currentState.LocalizationProvider->GetLocalizedString(id));
        iconImage->SetReference(icon);
    };
    switch (internalState.State) {
    case MazeTimerGoalState::StageIncompleted:
        show(completeStageId, completeStageIcon);
        break;
    case MazeTimerGoalState::StageCompleted:
        show(transitId, transitIcon);
        break;
    case MazeTimerGoalState::LastStageCompleted:
        show(completeFloorId, completeFloorIcon);
        break;
    case MazeTimerGoalState::Default:
        break;
    }
}

void MazeTimerUIComponent::OnCreate() {
    // Marks the time as unknown, so that OnStateChanges can tell a fresh timer from one with a
    // last value to keep.
    internalState.RemainingTime = MazeTimerInternalState::NotComputed;
}

bool MazeTimerUIComponent::TryGetRoundedRemainingTime(int& seconds) const {
    TimeSpan left;
    const bool isKnown = currentState.TimeProvider && currentState.MazeTimerState &&
                         TryGetFloorTimeLeft(*currentState.MazeTimerState, *currentState.TimeProvider,
                                             currentState.MazeTimerParameters, left);
    const double total = left.TotalSeconds();
    // Truncation drops the part of a second: 59.9 gives 59, and 0.9 gives 0, which the callers
    // treat as time up. The clamp keeps the value within the range of int before the conversion,
    // and a value that is not finite becomes 0. Max turns an overrun such as -3.2, truncated to
    // -3, into 0.
    seconds = std::isfinite(total) ? Max(TruncateToInt<int>(Clamp(total, -1e9, 1e9)), 0) : 0;
    return isKnown;
}

void MazeTimerUIComponent::OnStateChanges() {
    if (!currentState.IsActive) {
        return;
    }
    // Only OnFrame asks for a pulse. Clearing the flag here keeps a redraw after a new outer state
    // from replaying the last one.
    internalState.ShouldPlayPulseAnimation = false;
    internalState.IsPaused = currentState.MazeTimerState->IsPaused();
    int seconds = 0;
    if (!TryGetRoundedRemainingTime(seconds)) {
        // With the time unknown, a fresh timer shows the full floor time and one that has already
        // counted keeps its last value. On a floor of 300 seconds the display starts at 300; if
        // the time becomes unknown at 120, it stays at 120.
        seconds = internalState.RemainingTime == MazeTimerInternalState::NotComputed
                      ? currentState.MazeTimerParameters.FloorTotalTimeSeconds
                      : internalState.RemainingTime;
    }
    internalState.RemainingTime = seconds;
    internalState.TimeIsUp = seconds == 0;
    UI::UpdateComponent(progressBar,
                        {.PlayerState = currentState.PlayerState,
                         .CurrentValue = static_cast<float>(seconds),
                         .MaxValue = static_cast<float>(currentState.MazeTimerParameters.FloorTotalTimeSeconds)});
    UI::UpdateComponent(goalComponent, {.MazeFloorData = currentState.MazeFloorData,
                                        .LocalizationProvider = currentState.LocalizationProvider,
                                        .StageState = currentState.MazeFloorCurrentStageState});
}

void MazeTimerUIComponent::OnFrame() {
    if (!currentState.IsActive || !currentState.MazeTimerState) {
        return;
    }
    const bool isPaused = currentState.MazeTimerState->IsPaused();
    int seconds = 0;
    if (!TryGetRoundedRemainingTime(seconds)) {
        // Falling back to the stored second makes the time compare as unchanged below, so while it
        // is unknown only a change of pause gets through.
        seconds = internalState.RemainingTime;
    }
    if (seconds == internalState.RemainingTime && isPaused == internalState.IsPaused) {
        return;
    }
    {
        const auto edit = UpdateInternalState();
        // At or below CriticalLowSeconds a pulse is due on multiples of pulseFrequencySeconds:
        // with 10 and 2 it comes at 10, 8, 6 and so on, 0 included. The frequency is tested before
        // the remainder is taken, which would otherwise divide by zero.
        const bool pulse = seconds <= currentState.MazeTimerParameters.CriticalLowSeconds &&
                           pulseFrequencySeconds > 0 && seconds % pulseFrequencySeconds == 0;
        // Pausing, resuming and reaching 0 pulse at whatever second they come. This must be worked
        // out before the assignments below, since it compares the new values with the old ones
        // still in edit.
        const bool changed = isPaused != edit->IsPaused || edit->TimeIsUp != (seconds == 0);
        edit->TimeIsUp = seconds == 0;
        edit->IsPaused = isPaused;
        edit->RemainingTime = seconds;
        edit->ShouldPlayPulseAnimation = pulse || changed;
    }
    // Only the value moves here; the maximum stays as OnStateChanges last set it.
    UI::UpdateComponent(progressBar)->CurrentValue = static_cast<float>(seconds);
}

// The first that matches: out of time, paused, plenty left, running low.
Color MazeTimerUIComponent::GetColor(bool isProgressBar) const {
    // Time up wins over the pause, so a timer paused at 0 takes lowTimerColor.
    if (internalState.TimeIsUp) {
        return lowTimerColor;
    }
    if (internalState.IsPaused) {
        return pauseColor;
    }
    // The limit itself still counts as plenty: with LowTimeSeconds at 60, 60 gives the active
    // colour and 59 the low one. Text and bar differ in this branch alone.
    if (internalState.RemainingTime >= currentState.MazeTimerParameters.LowTimeSeconds) {
        return isProgressBar ? activeProgressBarColor : activeTimerColor;
    }
    return lowTimerColor;
}

void MazeTimerUIComponent::OnRender() {
    if (!currentState.IsActive) {
        return;
    }
    const bool timeIsUp = internalState.TimeIsUp;
    timerToggler->SetVisible(!timeIsUp);
    timeLeftToggler->SetVisible(!timeIsUp);
    pauseToggler->SetVisible(!timeIsUp && internalState.IsPaused);
    timeIsUpToggler->SetVisible(timeIsUp);
    // Max keeps NotComputed, a large negative number, from reaching the formatter.
    timerText->SetText(UI::TimeUtils::FormatSecondsToString(Max(internalState.RemainingTime, 0),
                                                            currentState.LocalizationProvider, format));
    timerText->SetColor(GetColor(false));
    progressColor->SetColor(GetColor(true));
    // Comes after the togglers, because StartPulseAnimation skips elements that are not active.
    if (internalState.ShouldPlayPulseAnimation) {
        StartPulseAnimation();
    }
}

void MazeTimerUIComponent::ResetTimerVisual() {
    // Stopping comes first, or a running tween could write its scale over the 1 set below. The
    // reset is needed because a pulse stopped halfway leaves its elements enlarged.
    pulseSequence.Stop();
    for (const Handle<Canvas::RectTransform>& element : pulsingObjects) {
        element->SetLocalScale(Vector3(1));
    }
}

// Every element that is shown pulses with the others.
void MazeTimerUIComponent::StartPulseAnimation() {
    ResetTimerVisual();
    Tween pulse;
    for (const Handle<Canvas::RectTransform>& element : pulsingObjects) {
        if (!element->Owner().IsActiveInHierarchy()) {
            continue;
        }
        // Each element grows and then shrinks in its own chain, and With sets the chains side by
        // side in one tween.
        pulse.With(Tween::Scale(element, pulseScale, pulseDurationIn).Then(Tween::Scale(element, 1, pulseDurationOut)));
    }
    pulseSequence = pulse;
}

void MazeSelectedAbilityUIComponent::OnStateChanges() {
    // A default id marks an empty place: its root is hidden and the registries are not asked.
    const bool isShown = currentState.AbilityId != Core::MazeAbilityId();
    activeRootToggler->SetVisible(isShown);
    if (!isShown) {
        return;
    }
    const Rules::MazeAbilityVisualEntry& visual = currentState.MazeAbilityVisualRegistry->Get(currentState.AbilityId);
    abilityName->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.ShortName));
    abilityIcon->SetReference(visual.IconReference);
    const Rules::RarityVisualEntry& look = currentState.RarityProvider->GetVisualByTypeOrDefault(visual.Rarity);
    for (const Handle<Canvas::Image>& element : coloredElements) {
        element->SetColor(look.LabyrinthSelectedAbilityColor);
    }
}

void MazeSelectedAbilitiesContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(Model::MazeUtils::MaxAbilitiesCount);
    for (int index = 0; index < views.Count(); ++index) {
        // Both limits are tested, so the index stays inside AbilitiesIds even if the count passed
        // with it is larger. With 2 abilities taken, indices 0 and 1 get their ids and the rest
        // get the default id, which hides them.
        const bool isTaken = index < currentState.SelectedAbilitiesCount && index < currentState.AbilitiesIds.Count();
        UI::UpdateComponent(views[index],
                            {.AbilityId = isTaken ? currentState.AbilitiesIds[index] : Core::MazeAbilityId(),
                             .RarityProvider = currentState.RarityProvider,
                             .LocalizationProvider = currentState.LocalizationProvider,
                             .MazeAbilityVisualRegistry = currentState.MazeAbilityVisualRegistry});
    }
}

// Drawn again only when the number of abilities changes: a changed ability in a place keeps the row as it is.
void MazeSelectedAbilitiesUIComponent::OnStateChanges() {
    viewToggler->SetVisible(currentState.MazeFloorData != nullptr);
    if (!currentState.MazeFloorData) {
        // Forgetting the count forces a full draw on the next floor. Otherwise, leaving with 3
        // abilities and coming back with 3 others would match the stored number and keep the old
        // row.
        internalState.AbilitiesCount = std::nullopt;
        return;
    }
    const std::vector<Core::MazeAbilityId>& taken = currentState.MazeAbilityState->CurrentAbilities;
    const int count = CountOf(taken);
    if (internalState.AbilitiesCount == count) {
        return;
    }
    internalState.AbilitiesCount = count;
    counter->SetText(FormatText("{0}/{1}", count, Model::MazeUtils::MaxAbilitiesCount));
    UI::UpdateComponent(progressBar, {.PlayerState = currentState.PlayerState,
                                      .CurrentValue = static_cast<float>(count),
                                      .MaxValue = static_cast<float>(Model::MazeUtils::MaxAbilitiesCount)});
    abilities = UI::SharedList<Core::MazeAbilityId>(taken);
    UI::UpdateComponent(container, {.SelectedAbilitiesCount = count,
                                    .AbilitiesIds = abilities,
                                    .LocalizationProvider = currentState.LocalizationProvider,
                                    .RarityProvider = currentState.RarityProvider,
                                    .MazeAbilityVisualRegistry = currentState.MazeAbilityVisualRegistry});
}

void MazeRootUIComponent::OnDefined() {
    // OnStateChanges reads mazeEntry directly, so this has to run before it.
    mazeEntry = mazeRegistry->GetSingleton();
}

void MazeRootUIComponent::OnStateChanges() {
    const Ref<Model::MazeFloorData> floor = mazeFloorData.Lock();
    const bool isVisible = currentState.ScreenState->ActiveScreen == Rules::ScreenType::None &&
                           currentState.NotificationState->ActiveNotification == Rules::NotificationType::None &&
                           floor != nullptr;
    viewToggler->SetVisible(isVisible);
    // The timer parameters are fetched even while the panel is hidden, so index 0 stands in when
    // there is no floor.
    const int floorIndex = floor ? floor->FloorIndex : 0;
    // IsActive follows the visibility, so the timer rests while a screen or notification is open
    // and catches up on the state change that shows it again.
    UI::UpdateComponent(labyrinthTimerUIComponent,
                        {.IsActive = isVisible,
                         .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                         .MazeTimerParameters = Rules::GetMazeTimeParameters(*mazeEntry, floorIndex),
                         .MazeTimerState = currentState.MazeFloorTimerState,
                         .LocalizationProvider = localizationProvider,
                         .MazeFloorData = floor,
                         .PlayerState = currentState.PlayerState,
                         .MazeFloorCurrentStageState = currentState.MazeFloorCurrentStageState});
    // The abilities get the floor but not isVisible, so they keep following changes under an open
    // screen; only the lack of a floor clears them.
    UI::UpdateComponent(labyrinthSelectedAbilitiesUIComponent,
                        {.MazeAbilityState = currentState.MazeAbilityState,
                         .RarityProvider = rarityProvider,
                         .LocalizationProvider = localizationProvider,
                         .MazeFloorData = floor,
                         .PlayerState = currentState.PlayerState,
                         .MazeAbilityVisualRegistry = mazeAbilityVisualRegistry});
}

} // namespace Orvane::Client::Maze

// The same components are named in ORVANE_DESCRIBED_ONCE at the end of maze_hud.h; keep the two
// lists in step.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeTimerGoalUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeTimerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectedAbilityUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectedAbilitiesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSelectedAbilitiesUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeRootUIComponent)
