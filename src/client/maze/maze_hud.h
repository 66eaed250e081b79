/*
 * Declares the components of the maze panel and the plain structs that carry their data. A
 * component's current state is what its parent passes in, while an internal state, where there is
 * one, holds what the component has worked out or last drawn. MazeRootUIComponent owns the links
 * to the services and feeds the timer and the ability summary; the timer feeds its goal line, and
 * the summary feeds the container and through it the single places. A service needed at the bottom
 * therefore has to be a field of each state on the way down.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/time/time_provider_interface.h"
#include "model/maze/maze_ability_state.h"
#include "model/maze/maze_floor_data.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/tween.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "rules/declarations.h"
#include "rules/maze/maze_registry.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/text/time_utils.h"

namespace Orvane::Battle {
// Named without their definitions, as this header holds them only through Snapshot; code that
// reads their members needs the full types.
class MazeFloorTimerState;
class MazeFloorCurrentStageState;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct MazeAbilityVisualRegistry;
class RarityProvider;
} // namespace Orvane::Rules

namespace Orvane::UI {
class ProgressUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::Maze {

// Worked out from the stage and the floor data, and used by OnRender to pick one pair of text and
// icon.
enum class MazeTimerGoalState : std::uint8_t {
    // Held until the first state arrives; OnRender leaves the text and icon alone for it.
    Default = 0,
    StageIncompleted = 1,
    StageCompleted = 2,
    LastStageCompleted = 3
};
// Names the values a second time, so a new one has to be added here, in the enum and in the switch
// of OnRender.
ORVANE_ENUM(MazeTimerGoalState, Default, StageIncompleted, StageCompleted, LastStageCompleted)

struct MazeTimerGoalCurrentState {
    Ref<Model::MazeFloorData> MazeFloorData;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Snapshot<Battle::MazeFloorCurrentStageState> StageState;
};

// Kept apart from the current state so that OnRender needs only the goal, not the stage it came
// from.
struct MazeTimerGoalInternalState {
    MazeTimerGoalState State = MazeTimerGoalState::Default;
};

// What to do next on the stage: clear it, go on to the next one, or finish the floor.
class MazeTimerGoalUIComponent final : public UI::UIComponent<MazeTimerGoalCurrentState, MazeTimerGoalInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> text;
    Handle<UI::ContentImage> iconImage;
    // Each id goes with the icon declared after it, and OnRender sets the two together.
    Core::UILocalizationId completeStageId;
    AssetReference completeStageIcon;
    Core::UILocalizationId transitId;
    AssetReference transitIcon;
    Core::UILocalizationId completeFloorId;
    AssetReference completeFloorIcon;

    ORVANE_FIELDS(text, iconImage, completeStageId, completeStageIcon, transitId, transitIcon, completeFloorId,
                  completeFloorIcon)
};

struct MazeTimerCurrentState {
    // While false, the timer ignores state changes and frames and draws nothing new; its internal
    // state keeps the last values.
    bool IsActive = false;
    // May be null: the remaining time then counts as unknown and the timer falls back to its last
    // value, or to the full floor time.
    Handle<Core::ITimeProvider> TimeProvider;
    Rules::MazeTimerParameters MazeTimerParameters;
    Snapshot<Battle::MazeFloorTimerState> MazeTimerState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::MazeFloorData> MazeFloorData;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::MazeFloorCurrentStageState> MazeFloorCurrentStageState;
};

struct MazeTimerInternalState {
    // Can't be mistaken for a real time, since the computed seconds are never below 0.
    static constexpr int NotComputed = std::numeric_limits<int>::min();

    // True exactly when the stored seconds are 0. It is kept as a field so that OnFrame can notice
    // the switch and pulse on it.
    bool TimeIsUp = false;
    // The pause as last seen, against which OnFrame compares the current one.
    bool IsPaused = false;
    // Raised by OnFrame, read by OnRender and cleared by OnStateChanges.
    bool ShouldPlayPulseAnimation = false;
    int RemainingTime = NotComputed; // whole seconds
};

// The floor's clock: the whole seconds left, a pause sign, the time-is-up view, a bar of the time left, colours that
// warn as it runs low and a pulse in the last seconds. It looks at the clock each frame, and draws again only when a
// whole second or the pause has changed.
class MazeTimerUIComponent final : public UI::UIComponent<MazeTimerCurrentState, MazeTimerInternalState> {
public:
    // The whole seconds left, never below 0; false while there is no server time.
    bool TryGetRoundedRemainingTime(int& seconds) const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    // The argument matters only while there is plenty of time; the pause and low colours are
    // shared by text and bar.
    Color GetColor(bool isProgressBar) const;
    void StartPulseAnimation();
    // Stops the running pulse and puts the elements back to scale 1.
    void ResetTimerVisual();

    Handle<UI::ViewToggler> timerToggler;
    Handle<UI::ViewToggler> pauseToggler;
    Handle<UI::ViewToggler> timeLeftToggler;
    Handle<UI::ViewToggler> timeIsUpToggler;
    Handle<Canvas::Text> timerText;
    // Takes the bar's colour, while progressBar takes its values.
    Handle<Canvas::Image> progressColor;
    Handle<UI::ProgressUIComponent> progressBar;
    Handle<MazeTimerGoalUIComponent> goalComponent;
    UI::TimeFormat format = UI::TimeFormat::NoLabel_Colon_MinutesSecond;
    Color pauseColor{0.53f, 0.57f, 0.66f, 1};
    Color activeProgressBarColor{0.94f, 0.72f, 0.29f, 1};
    Color activeTimerColor{0.95f, 0.92f, 0.84f, 1};
    Color lowTimerColor{0.89f, 0.28f, 0.24f, 1};
    // Their resting scale has to be 1, because that is what a reset and the end of a pulse set,
    // whatever scale they had before.
    std::vector<Handle<Canvas::RectTransform>> pulsingObjects;
    // A scale to reach, not a factor on the element's own scale.
    float pulseScale = 1.2f;
    // Growing and shrinking together take 0.15 + 0.25 = 0.4 seconds with these defaults, so a
    // pulse ends before the next second's begins.
    float pulseDurationIn = 0.15f;
    float pulseDurationOut = 0.25f;
    // At 0 or below, the regular pulse of the last seconds is off; a change of pause or of time up
    // still pulses.
    int pulseFrequencySeconds = 1;
    // Not in ORVANE_FIELDS, since StartPulseAnimation sets it while running. It is kept so that a
    // later pulse can stop this one.
    Animation::Tween pulseSequence;

    ORVANE_FIELDS(timerToggler, pauseToggler, timeLeftToggler, timeIsUpToggler, timerText, progressColor, progressBar,
                  goalComponent, format, pauseColor, activeProgressBarColor, activeTimerColor, lowTimerColor,
                  pulsingObjects, pulseScale, pulseDurationIn, pulseDurationOut, pulseFrequencySeconds)
};

struct MazeSelectedAbilityCurrentState {
    // The default id means that the place is empty.
    Core::MazeAbilityId AbilityId;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::MazeAbilityVisualRegistry> MazeAbilityVisualRegistry;
};

// One place of the abilities taken on this floor run.
class MazeSelectedAbilityUIComponent final : public UI::UIComponent<MazeSelectedAbilityCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> activeRootToggler;
    Handle<Canvas::Text> abilityName;
    Handle<UI::ContentImage> abilityIcon;
    // All take the colour that the registry gives for the ability's rarity.
    std::vector<Handle<Canvas::Image>> coloredElements;

    ORVANE_FIELDS(activeRootToggler, abilityName, abilityIcon, coloredElements)
};

struct MazeSelectedAbilitiesContainerCurrentState {
    // A place counts as taken only when its index is below both this and the length of
    // AbilitiesIds.
    int SelectedAbilitiesCount = 0;
    UI::SharedList<Core::MazeAbilityId> AbilitiesIds;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Rules::MazeAbilityVisualRegistry> MazeAbilityVisualRegistry;
};

// The five places of a floor run's abilities, the taken ones first.
class MazeSelectedAbilitiesContainerUIComponent final
    : public UI::ContainerUIComponent<MazeSelectedAbilitiesContainerCurrentState, UI::None,
                                      MazeSelectedAbilityUIComponent> {
    void OnStateChanges() override;
};

struct MazeSelectedAbilitiesCurrentState {
    Snapshot<Model::MazeAbilityState> MazeAbilityState;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // Tested only for null here: it tells whether there is a maze floor to show abilities for.
    Ref<Model::MazeFloorData> MazeFloorData;
    Snapshot<State::PlayerState> PlayerState;
    Ref<Rules::MazeAbilityVisualRegistry> MazeAbilityVisualRegistry;
};

struct MazeSelectedAbilitiesInternalState {
    // Empty before the first draw and again once there is no floor, which makes the next floor
    // draw whatever its count.
    std::optional<int> AbilitiesCount; // as last drawn
};

// The abilities taken on this floor run, with their count and a bar of them out of five.
class MazeSelectedAbilitiesUIComponent final
    : public UI::UIComponent<MazeSelectedAbilitiesCurrentState, MazeSelectedAbilitiesInternalState> {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> counter;
    Handle<UI::ProgressUIComponent> progressBar;
    Handle<MazeSelectedAbilitiesContainerUIComponent> container;
    // The list last handed to the container, built anew on each redraw and so left out of
    // ORVANE_FIELDS.
    UI::SharedList<Core::MazeAbilityId> abilities;

    ORVANE_FIELDS(viewToggler, counter, progressBar, container)
};

struct MazeRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::MazeAbilityState> MazeAbilityState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::MazeFloorTimerState> MazeFloorTimerState;
    Snapshot<Battle::MazeFloorCurrentStageState> MazeFloorCurrentStageState;
};

// The maze's panel of the battle's screen: the floor's clock and the abilities taken. It shows only on a maze floor,
// while no screen or window covers the battle.
class MazeRootUIComponent final : public UI::RootUIComponent<MazeRootCurrentState> {
    void OnDefined() override;
    void OnStateChanges() override;

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Rules::MazeAbilityVisualRegistry> mazeAbilityVisualRegistry;
    // May be absent, so OnStateChanges locks it on each pass and hides the panel when it gets
    // null.
    Optional<Model::MazeFloorData> mazeFloorData;

    Handle<UI::ViewToggler> viewToggler;
    Handle<MazeSelectedAbilitiesUIComponent> labyrinthSelectedAbilitiesUIComponent;
    Handle<MazeTimerUIComponent> labyrinthTimerUIComponent;
    // Filled in OnDefined from mazeRegistry and empty until then, so nothing may read it earlier.
    std::optional<Rules::MazeEntry> mazeEntry;

    ORVANE_FIELDS(timeProvider, rarityProvider, localizationProvider, mazeRegistry, mazeAbilityVisualRegistry,
                  mazeFloorData, viewToggler, labyrinthSelectedAbilitiesUIComponent, labyrinthTimerUIComponent)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeTimerGoalUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeTimerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectedAbilityUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectedAbilitiesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectedAbilitiesUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeRootUIComponent)
