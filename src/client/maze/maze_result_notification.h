/*
 * Declares the window with a floor's result: a root that receives the result, a timer that counts
 * the time, and an animator that orders the show. State flows downward: the root fills the current
 * state of the timer and of the animator, and each reacts in OnStateChanges. One callback,
 * OnCompleted, goes the other way and tells the root that closing is allowed. Handles, looks,
 * curves and colours are listed in ORVANE_FIELDS, while values made at run time live in the state
 * structs or in members left out of that list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/maze/maze_result_experience.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_result_notification_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Rules {
// Named only, as the header merely refers to it; the .cpp, which reads its entry, includes the
// full type.
struct MazeRegistry;
} // namespace Orvane::Rules

namespace Orvane::Canvas {
class GraphicEffect;
} // namespace Orvane::Canvas

namespace Orvane::Client::Maze {

// RewardsStateOf derives the value from the floor's result, and the animator turns it into one of
// its five looks. None is an outcome too: a success that opened no further floor.
enum class MazeRewardsState { None, Collected, NotCollected, Unavailable, PlayerDead };
ORVANE_ENUM(MazeRewardsState, None, Collected, NotCollected, Unavailable, PlayerDead)

enum class MazeTimeResultState { Failed, Record, NoRecord, Dead };
// Each value has its own label in the timer, so a new one needs a root to show and a line in
// ShowResult.
ORVANE_ENUM(MazeTimeResultState, Failed, Record, NoRecord, Dead)

// The look of the window for one way the rewards went. The misspelt names are those of the scene data.
struct MazeResultVisualParameters {
    // Lights the flares and decides which of the two timeline groups stays unmuted.
    bool IsSuccess = false;
    // When false, the line of the rewards is neither filled nor shown, and the animation goes
    // straight on to its completion.
    bool IsRewardsRootActive = false;
    Color HeaderBackgroundGraditnt1;
    Color HeaderBackgroundGraditnt2;
    Color HeaderIconGraditnt1;
    Color HeaderIconGraditnt2;
    Color RewardsTextColor;
    // Used only when the state brings no RewardsTextOverride.
    Core::UILocalizationId RewardsTextId;
    // The localized text is a format that takes the floor's number, counted from one.
    Core::UILocalizationId HeaderMaskId;

    ORVANE_FIELDS(IsSuccess, IsRewardsRootActive, HeaderBackgroundGraditnt1, HeaderBackgroundGraditnt2,
                  HeaderIconGraditnt1, HeaderIconGraditnt2, RewardsTextColor, RewardsTextId, HeaderMaskId)

    bool operator==(const MazeResultVisualParameters&) const = default;
};

// The root fills this with designated initializers, which C++ requires in the order of
// declaration, so moving a field means changing that call as well.
struct MazeResultTimerCurrentState {
    bool IsActive = false; // false when the player died
    float TotalSeconds = 0;
    // The default is no valid place: a record needs a number above zero.
    int PlaceNumber = -1;
    MazeTimeResultState State = MazeTimeResultState::Failed;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The floor's time counted up from zero, then its label: a record with the place, no record, failed or dead.
class MazeResultTimerUIComponent final : public UI::UIComponent<MazeResultTimerCurrentState> {
public:
    // Awaited by the animator, which goes on to the experience once the result is shown. The state
    // must be filled before, as the time's text needs its LocalizationProvider.
    Routine TimerRoutine();

private:
    // A new state only resets the view; the count waits for TimerRoutine.
    void OnStateChanges() override { ResetTimer(); }
    void ResetTimer();
    void ShowResult();
    std::string TimeText(float seconds) const;

    Handle<SceneObject> positionRoot;
    Handle<Canvas::Text> positionText;
    Handle<SceneObject> animatedTimeRoot;
    Handle<Canvas::RectTransform> animatedTimerRect;
    Handle<Canvas::Text> animatedTimerValueText;
    // Added to a scale of one over the preview. The default ends at 0, so the text meets the scale
    // of one that ShowResult sets without a jump.
    Curve timerSizeCurve = Curve::Parse("0 0; 0.5 0.2; 1 0");
    Handle<SceneObject> timerRoot;
    Handle<Canvas::Text> timerValueText;
    Color defaultTimerColor{0.95f, 0.92f, 0.84f, 1};
    Color recordTimerColor{0.94f, 0.72f, 0.29f, 1};
    Handle<SceneObject> noRecordLabelRoot;
    Handle<SceneObject> newRecordLabelRoot;
    Handle<SceneObject> failedRecordLabelRoot;
    Handle<SceneObject> deadRoot;
    // In seconds; zero or less cuts the count to one frame.
    float previewDuration = 1.2f;
    // Maps the share of the preview gone by to the share of the total shown. Whatever it ends at,
    // ShowResult writes the full total.
    Curve previewCurve = Curve::Parse("ease-out");
    // May be unset; the result is then shown without it.
    Handle<Animation::TimelinePlayer> finalTimeline;

    ORVANE_FIELDS(positionRoot, positionText, animatedTimeRoot, animatedTimerRect, animatedTimerValueText,
                  timerSizeCurve, timerRoot, timerValueText, defaultTimerColor, recordTimerColor, noRecordLabelRoot,
                  newRecordLabelRoot, failedRecordLabelRoot, deadRoot, previewDuration, previewCurve, finalTimeline)
};

// The root sets OnCompleted once, on creation, and the other four fields each time the window
// opens.
struct MazeResultDataAnimatorCurrentState {
    std::uint16_t FloorIndex = 0;
    MazeRewardsState RewardsState = MazeRewardsState::None;
    Callback<void()> OnCompleted;
    std::optional<std::string> RewardsTextOverride;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct MazeResultDataAnimatorInternalState {
    // A copy of the look chosen by RewardsState, renewed on each state change and read again by
    // the last step of the animation.
    MazeResultVisualParameters CurrentParameters;
};

// The header in the colours of the outcome, the timelines of success or failure, and the order of the window's
// animation: the time, then the experience, then the line of the rewards. Something on the scene calls Animate once
// the window shows, or the window never lets itself be closed.
class MazeResultDataAnimatorUIComponent final
    : public UI::UIComponent<MazeResultDataAnimatorCurrentState, MazeResultDataAnimatorInternalState> {
public:
    // A call during a run starts the show over from the timer.
    void Animate();

private:
    void OnStateChanges() override;
    void UpdateHeader();
    void UpdateTimelines();
    void UpdateRewardsPreview();
    Routine AnimationRoutine();

    // AnimationRoutine awaits this one and then experienceComponent, both unchecked, so both must
    // be set.
    Handle<MazeResultTimerUIComponent> timerComponent;
    Handle<MazeResultExperienceUIComponent> experienceComponent;
    Handle<SceneObject> flaresVFXRoot;
    Handle<SceneObject> rewardsRoot;
    Handle<Canvas::CanvasGroup> rewardsCanvasGroup;
    Handle<Canvas::Text> rewardsLabelText;
    Handle<Canvas::Text> headerLabelText;
    // Checked before use, unlike the effects in the list below.
    Handle<Canvas::GraphicEffect> headerIconEffect;
    std::vector<Handle<Canvas::GraphicEffect>> headerBackgroundEffects;
    // This and the next four are the looks, one to each value of MazeRewardsState.
    MazeResultVisualParameters collectedParameters;
    MazeResultVisualParameters notCollectedParameters;
    MazeResultVisualParameters unavailableParameters;
    MazeResultVisualParameters noneParameters;
    MazeResultVisualParameters deadParameters;
    std::vector<Handle<Animation::TimelinePlayer>> timelines;
    // The run in progress, kept so that Animate can stop it. It is made at run time and so is not
    // in ORVANE_FIELDS.
    Routine animation;

    ORVANE_FIELDS(timerComponent, experienceComponent, flaresVFXRoot, rewardsRoot, rewardsCanvasGroup, rewardsLabelText,
                  headerLabelText, headerIconEffect, headerBackgroundEffects, collectedParameters,
                  notCollectedParameters, unavailableParameters, noneParameters, deadParameters, timelines)
    ORVANE_METHODS(Animate)
};

struct MazeResultNotificationRootCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::MazeResultNotificationState> MazeResultNotificationState;
    Snapshot<State::PlayerState> PlayerState;
};

// IsActive follows the notification and drives the view. The other two hold off Back and are set
// afresh at each opening.
struct MazeResultNotificationRootInternalState {
    bool IsActive = false;
    bool IsAnimating = false;
    bool IsExitInProcess = false;
};

// What a floor of the maze came to: its time, the class experience it gave and a line on its rewards. It takes no
// back until its animation is over, and closing it leaves the maze for the global map.
class MazeResultNotificationRootUIComponent final
    : public UI::RootUIComponent<MazeResultNotificationRootCurrentState, MazeResultNotificationRootInternalState>,
      public Model::IBackTraceTarget {
public:
    // Does nothing while the animation runs or once the exit has been sent.
    void Back() override;
    // Needs the registry and the texts of the component, whereas the two functions below work from
    // their argument alone and are static.
    std::optional<std::string> GetRewardTextOverride(const Rules::MazeFloorCompletionResult& result) const;
    static MazeTimeResultState TimeResultOf(const Model::MazeResultNotificationState& state);
    static MazeRewardsState RewardsStateOf(const Rules::MazeFloorCompletionResult& result);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    // Read for the experience multipliers of a death at the Medium and Big stages.
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    // May be absent, so its presence is passed to Follow before the floor index is read.
    Optional<Model::MazeFloorData> mazeFloorData;

    Handle<UI::ViewToggler> viewToggler;
    Handle<MazeResultTimerUIComponent> timerComponent;
    Handle<MazeResultExperienceUIComponent> progressComponent;
    // Plays the show and reports its end through OnCompleted; the root itself does not call
    // Animate.
    Handle<MazeResultDataAnimatorUIComponent> dataAnimator;
    Handle<Canvas::Button> closeButton;
    // The text for a death at Medium or Big, which takes a percentage; noExperienceLocalizationId
    // serves Small and takes no number.
    Core::UILocalizationId deathExperienceLocalizationId;
    Core::UILocalizationId noExperienceLocalizationId;

    ORVANE_FIELDS(localizationProvider, mazeRegistry, classLevelExperienceRegistry, classConfigRegistry,
                  classVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, mazeFloorData, viewToggler,
                  timerComponent, progressComponent, dataAnimator, closeButton, deathExperienceLocalizationId,
                  noExperienceLocalizationId)
};

} // namespace Orvane::Client::Maze

// A component declared in this header is named here and in an ORVANE_DESCRIBE_HERE line at the end
// of the .cpp, so one that is renamed has to change in both.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeResultTimerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeResultDataAnimatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeResultNotificationRootUIComponent)
