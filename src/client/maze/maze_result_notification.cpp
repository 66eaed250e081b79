/*
 * Shows how a maze floor ended: the time counted up, the experience gained and a line on the
 * rewards, then the way out to the global map. The root does its work once per opening: it turns
 * the floor's result into a time outcome and a rewards outcome and passes them to the child
 * components. The animator picks a look from the rewards outcome and, when Animate is called, runs
 * the timer, the experience and the rewards line one after another. Its completion callback clears
 * IsAnimating, and until then Back does nothing.
 */
#include "client/maze/maze_result_notification.h"

#include "configuration/localization/localization_provider.h"
#include "model/flow/location_exit_intent_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/maze/maze_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/notification_root.h"
#include "ui/text/time_utils.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

// The fraction is cut, not rounded: 75.9 seconds is formatted as 75. The running count and the
// final texts both come through here, so they agree on the last value.
std::string MazeResultTimerUIComponent::TimeText(float seconds) const {
    return UI::TimeUtils::FormatSecondsToString(TruncateToInt(seconds), currentState.LocalizationProvider,
                                                UI::TimeFormat::NoLabel_Colon_MinutesSecond);
}

// Runs on each state change and again at the head of TimerRoutine, so a run starts from the same
// picture whatever the last one left. The total is written at once, and TimerRoutine then writes
// the count over it.
void MazeResultTimerUIComponent::ResetTimer() {
    animatedTimeRoot->SetActive(currentState.IsActive);
    // An object without a RectTransform stays where it is; one that has it goes back to the middle
    // of its parent with no offset.
    if (const Handle<Canvas::RectTransform> rect = animatedTimeRoot->GetComponent<Canvas::RectTransform>()) {
        rect->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
        rect->SetAnchoredPosition({0, 0});
    }
    animatedTimerRect->SetLocalScale(Vector3(1));
    // All the outcome roots go dark here, and ShowResult lights those that fit the state.
    for (const Handle<SceneObject>& root :
         {timerRoot, positionRoot, noRecordLabelRoot, newRecordLabelRoot, failedRecordLabelRoot, deadRoot}) {
        root->SetActive(false);
    }
    animatedTimerValueText->SetText(TimeText(currentState.TotalSeconds));
    animatedTimerValueText->SetColor(defaultTimerColor);
    // Printed as it comes, with nothing added: TimeResultOf lets only places above zero count as a
    // record.
    positionText->SetText(std::to_string(currentState.PlaceNumber));
}

// The local time is a share of the preview from 0 to 1, not seconds: with a previewDuration of
// 1.2, a frame of 0.03 seconds adds 0.025. When the player died IsActive is false, so the loop is
// skipped and the result appears at once. If the state turns inactive midway, the loop ends and
// the result is shown as well.
Routine MazeResultTimerUIComponent::TimerRoutine() {
    ResetTimer();
    float time = 0;
    while (currentState.IsActive) {
        // The curve gives the share of the total to show: where it yields 0.5, a floor of 80
        // seconds reads as 40.
        animatedTimerValueText->SetText(TimeText(previewCurve.Evaluate(time) * currentState.TotalSeconds));
        // The size curve is added to one: the default peak of 0.2 at half time gives a scale of
        // 1.2.
        animatedTimerRect->SetLocalScale(
            Vector3(1 + timerSizeCurve.Evaluate(time), 1 + timerSizeCurve.Evaluate(time), 1));
        co_await NextFrame();
        // A duration of zero or less cannot be divided by, so the step becomes a whole 1 and the
        // count lasts a single frame.
        time += previewDuration > 0 ? Clock::DeltaTime() / previewDuration : 1;
        if (time >= 1) {
            break;
        }
    }
    ShowResult();
}

// The loop breaks before it draws at time 1, so the exact total and a scale of one are set here.
// Each of the four outcome labels is switched from the state, on or off, so exactly one of them is
// lit.
void MazeResultTimerUIComponent::ShowResult() {
    animatedTimerRect->SetLocalScale(Vector3(1));
    const std::string total = TimeText(currentState.TotalSeconds);
    animatedTimerValueText->SetText(total);
    timerValueText->SetText(total);
    const MazeTimeResultState state = currentState.State;
    timerValueText->SetColor(state == MazeTimeResultState::Record ? recordTimerColor : defaultTimerColor);
    // A fallen floor has no time of its own to tell: the dead label stands alone.
    timerRoot->SetActive(state != MazeTimeResultState::Dead);
    positionRoot->SetActive(state == MazeTimeResultState::Record);
    newRecordLabelRoot->SetActive(state == MazeTimeResultState::Record);
    noRecordLabelRoot->SetActive(state == MazeTimeResultState::NoRecord);
    failedRecordLabelRoot->SetActive(state == MazeTimeResultState::Failed);
    deadRoot->SetActive(state == MazeTimeResultState::Dead);
    // The timeline may be unset. It is stopped for every outcome and then played for all but a
    // death.
    if (finalTimeline) {
        finalTimeline->Stop();
        if (state != MazeTimeResultState::Dead) {
            finalTimeline->Play();
        }
    }
}

// The look is copied into the internal state first, because UpdateHeader, UpdateTimelines and,
// later, UpdateRewardsPreview read it from there. MazeRewardsState::None has no case of its own
// and takes the default branch.
void MazeResultDataAnimatorUIComponent::OnStateChanges() {
    switch (currentState.RewardsState) {
    case MazeRewardsState::Collected:
        internalState.CurrentParameters = collectedParameters;
        break;
    case MazeRewardsState::NotCollected:
        internalState.CurrentParameters = notCollectedParameters;
        break;
    case MazeRewardsState::Unavailable:
        internalState.CurrentParameters = unavailableParameters;
        break;
    case MazeRewardsState::PlayerDead:
        internalState.CurrentParameters = deadParameters;
        break;
    default:
        internalState.CurrentParameters = noneParameters;
        break;
    }
    const MazeResultVisualParameters& look = internalState.CurrentParameters;
    rewardsRoot->SetActive(look.IsRewardsRootActive);
    flaresVFXRoot->SetActive(look.IsSuccess);
    // The line of the rewards stays transparent even while its root is on; UpdateRewardsPreview
    // sets the alpha to 1 near the end of the animation. A state change after that hides it again
    // until Animate has run.
    rewardsCanvasGroup->SetAlpha(0);
    UpdateHeader();
    UpdateTimelines();
}

// The floor index counts from zero and is shown from one: index 4 puts 5 in the header. The icon
// effect may be unset, while the background effects are used unchecked, so each handle in that
// list must be set.
void MazeResultDataAnimatorUIComponent::UpdateHeader() {
    const MazeResultVisualParameters& look = internalState.CurrentParameters;
    headerLabelText->SetText(FormatText(currentState.LocalizationProvider->GetLocalizedString(look.HeaderMaskId),
                                        currentState.FloorIndex + 1));
    if (headerIconEffect) {
        headerIconEffect->SetGradationColors(look.HeaderIconGraditnt1, look.HeaderIconGraditnt2);
    }
    for (const Handle<Canvas::GraphicEffect>& effect : headerBackgroundEffects) {
        effect->SetGradationColors(look.HeaderBackgroundGraditnt1, look.HeaderBackgroundGraditnt2);
    }
}

// The groups named Success play for an outcome with the success look, those named Fail for the others.
void MazeResultDataAnimatorUIComponent::UpdateTimelines() {
    // Both groups are set every time, so one is muted and the other is not, whatever the last
    // outcome left behind.
    const bool isSuccess = internalState.CurrentParameters.IsSuccess;
    for (const Handle<Animation::TimelinePlayer>& timeline : timelines) {
        timeline->SetMuted("Success", !isSuccess);
        timeline->SetMuted("Fail", isSuccess);
    }
}

// A run still going is stopped before another starts, so that two runs do not write the same
// labels or both call OnCompleted.
void MazeResultDataAnimatorUIComponent::Animate() {
    animation.Stop();
    animation = AnimationRoutine();
}

// Each step waits for the one before it. OnCompleted comes last and the root relies on it to let
// the window close, so a step added here must not leave the routine early. A look without rewards
// still completes, since UpdateRewardsPreview merely returns to this point.
Routine MazeResultDataAnimatorUIComponent::AnimationRoutine() {
    co_await timerComponent->TimerRoutine();
    co_await experienceComponent->ExperienceRoutine();
    UpdateRewardsPreview();
    if (currentState.OnCompleted) {
        currentState.OnCompleted();
    }
}

// The override, given for a floor that ended in death, wins over the look's own text; the colour
// comes from the look either way.
void MazeResultDataAnimatorUIComponent::UpdateRewardsPreview() {
    const MazeResultVisualParameters& look = internalState.CurrentParameters;
    if (!look.IsRewardsRootActive) {
        return;
    }
    rewardsCanvasGroup->SetAlpha(1);
    rewardsLabelText->SetText(currentState.RewardsTextOverride
                                  ? *currentState.RewardsTextOverride
                                  : currentState.LocalizationProvider->GetLocalizedString(look.RewardsTextId));
    rewardsLabelText->SetColor(look.RewardsTextColor);
}

// The callback is set once, here, and has to last through every opening: OnStateChanges edits
// other fields of the animator's state and leaves OnCompleted alone.
void MazeResultNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &MazeResultNotificationRootUIComponent::Back);
    dataAnimator->InitState().OnCompleted = {this, [this] { internalState.IsAnimating = false; }};
}

// Death is asked first, so it wins whatever IsSuccess says. A record needs both the flag and a
// place above zero: a new record at place 3 is Record, while with place 0 or -1 it is NoRecord.
MazeTimeResultState
MazeResultNotificationRootUIComponent::TimeResultOf(const Model::MazeResultNotificationState& state) {
    if (state.Result.DeathStage != Rules::MazeStage::None) {
        return MazeTimeResultState::Dead;
    }
    if (!state.Result.IsSuccess) {
        return MazeTimeResultState::Failed;
    }
    return state.Result.IsNewRecord && state.PlaceNumber > 0 ? MazeTimeResultState::Record
                                                             : MazeTimeResultState::NoRecord;
}

// The order decides. Death outranks the rest, then an opened next floor means Collected without a
// look at IsSuccess. A success that opens no floor gives None, and what remains is NotCollected.
MazeRewardsState MazeResultNotificationRootUIComponent::RewardsStateOf(const Rules::MazeFloorCompletionResult& result) {
    if (result.DeathStage != Rules::MazeStage::None) {
        return MazeRewardsState::PlayerDead;
    }
    if (result.IsNextFloorOpened) {
        return MazeRewardsState::Collected;
    }
    return result.IsSuccess ? MazeRewardsState::None : MazeRewardsState::NotCollected;
}

// Gives the rewards line for a death by the stage it came at: Small has a text without a number,
// Medium and Big put a percentage in theirs. An empty result leaves the line to the look's
// RewardsTextId.
std::optional<std::string>
MazeResultNotificationRootUIComponent::GetRewardTextOverride(const Rules::MazeFloorCompletionResult& result) const {
    const Rules::MazeEntry& maze = mazeRegistry->GetSingleton();
    switch (result.DeathStage) {
    case Rules::MazeStage::None:
        return std::nullopt;
    case Rules::MazeStage::Small:
        return localizationProvider->GetLocalizedString(noExperienceLocalizationId);
    case Rules::MazeStage::Medium:
    case Rules::MazeStage::Big: {
        // As a float, 0.35 is stored a little low, but times 100 in float it rounds to 35. In
        // double the product would stay at about 34.9999994 and be cut to 34, so keep the
        // multiplier a float.
        const float multiplier = result.DeathStage == Rules::MazeStage::Medium
                                     ? maze.SecondStageDeathExperienceMultiplier
                                     : maze.ThirdStageDeathExperienceMultiplier;
        // Truncated as a float: 0.35 is 35.
        return FormatText(localizationProvider->GetLocalizedString(deathExperienceLocalizationId),
                          TruncateToInt(100 * multiplier));
    }
    }
    // Reached only by a stage the switch does not name; the look's text is used then too.
    return std::nullopt;
}

// Acts only on the change between closed and open. State changes that come while the window is
// open return early, so its figures stay those it opened with.
void MazeResultNotificationRootUIComponent::OnStateChanges() {
    const bool wasActive = internalState.IsActive;
    // Follow is also told whether there is floor data, since FloorIndex is read from it further
    // down.
    const bool isActive =
        UI::NotificationRoot::Follow(this, currentState.NotificationState, Rules::NotificationType::MazeResult, *store,
                                     static_cast<bool>(mazeFloorData));
    if (isActive == wasActive) {
        return;
    }
    UpdateInternalState()->IsActive = isActive;
    if (!isActive) {
        return;
    }
    // Filled once, as the window opens.
    internalState.IsExitInProcess = false;
    // From here on Back is refused, until the animator reports that it has finished.
    internalState.IsAnimating = true;
    const Model::MazeResultNotificationState& result = *currentState.MazeResultNotificationState;
    const bool died = result.Result.DeathStage != Rules::MazeStage::None;
    // The timer is inactive after a death, which hides the animated time and skips the count;
    // State is Dead by the same test of DeathStage.
    UI::UpdateComponent(timerComponent, {.IsActive = !died,
                                         .TotalSeconds = result.FloorDuration,
                                         .PlaceNumber = result.PlaceNumber,
                                         .State = TimeResultOf(result),
                                         .LocalizationProvider = localizationProvider});
    UI::UpdateComponent(progressComponent, {.ExperienceReward = result.FloorRewards.ExperienceReward,
                                            .ClassExperienceDeltas = result.FloorRewards.ClassExperienceDeltas,
                                            .PlayerClassState = store->GetSnapshot<State::PlayerClassState>(),
                                            .LocalizationProvider = localizationProvider,
                                            .ClassConfigRegistry = classConfigRegistry,
                                            .ClassLevelExperienceRegistry = classLevelExperienceRegistry,
                                            .ClassVisualRegistry = classVisualRegistry,
                                            .LeaderboardVisualRegistry = leaderboardVisualRegistry,
                                            .RankVisualRegistry = rankVisualRegistry,
                                            .PlayerState = currentState.PlayerState});
    const auto edit = UI::UpdateComponent(dataAnimator);
    edit->RewardsTextOverride = GetRewardTextOverride(result.Result);
    edit->FloorIndex = mazeFloorData->FloorIndex;
    edit->RewardsState = RewardsStateOf(result.Result);
    edit->LocalizationProvider = localizationProvider;
}

void MazeResultNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// IsAnimating holds the window until the animation is done. IsExitInProcess turns away a second
// press, so the exit is sent once per opening; it is cleared when the window next opens.
void MazeResultNotificationRootUIComponent::Back() {
    if (internalState.IsAnimating || internalState.IsExitInProcess) {
        return;
    }
    internalState.IsExitInProcess = true;
    UI::NotificationRoot::Show(*store, Rules::NotificationType::None);
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToGlobalMap());
}

} // namespace Orvane::Client::Maze

// These lines pair with the ORVANE_DESCRIBED_ONCE lines at the end of the header, class for class.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeResultTimerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeResultDataAnimatorUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeResultNotificationRootUIComponent)
