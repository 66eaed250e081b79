/*
 * Declares the three widgets that show incoming team signals, and the states that pass between
 * them. State flows one way: the root reads the store and fills the list's state, and the list
 * fills the state of each line. A line keeps the state asked of it apart from the state it has
 * reached, because its tween moves the second one on alone.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/text.h"
#include "rules/declarations.h"
#include "rules/team_signals/team_signals_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Battle {

// The names are enough here, since this header only holds references and handles to these types.
struct RoleVisualRegistry;
class UnitClassUIComponent;

// The timing of signals, as the scene's config sets it.
using TeamSignalsTiming = decltype(TeamSignalsUIConfig::State::Value);

// Where a notification is in its life.
enum class TriggerState : std::int32_t { None = 0, Show = 1, FadeOut = 2, Hidden = 3 };
// Repeats the enumerators above, so a new state has to be added in both places.
ORVANE_ENUM(TriggerState, None, Show, FadeOut, Hidden)

// What the widgets of a signal's sender draw from.
struct TeamSignalNotificationRegistries {
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<ClassVisualRegistry> ClassVisualRegistry;
    Ref<FractionVisualRegistry> FractionVisualRegistry;
    Ref<RoleVisualRegistry> RoleVisualRegistry;
    Ref<LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;

    // Compares member by member, so a registry added to the struct takes part without more code.
    bool operator==(const TeamSignalNotificationRegistries&) const = default;
};

// All that a line needs to draw itself; the list fills it in, and the line does not look anything
// up in the store.
struct TeamSignalNotificationCurrentState {
    Rules::ActiveClass ClassData;
    // Points into the signals registry, which has to outlive its use here. While it is null the
    // line keeps its last text, icon and colours.
    const Rules::TeamSignalEntry* Signal = nullptr;
    TeamSignalsTiming UiConfig;
    // The state asked for. It can still say Show after the line has faded and hidden itself.
    Battle::TriggerState TriggerState = Battle::TriggerState::None;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    TeamSignalNotificationRegistries Registries;
};

// The state reached. It starts as None rather than Hidden, and the difference counts: a first
// request to fade is carried out from None but ignored from Hidden.
struct TeamSignalNotificationInternalState {
    Battle::TriggerState State = Battle::TriggerState::None;
};

// One recent signal with the class of its sender. It shows for a while, then fades out.
class TeamSignalNotificationUIComponent final
    : public UI::UIComponent<TeamSignalNotificationCurrentState, TeamSignalNotificationInternalState> {
public:
    // Gives the state reached, which may be ahead of the one the list last asked for.
    Battle::TriggerState State() const { return internalState.State; }

private:
    void OnStateChanges() override;
    void OnRender() override;
    void OnDestroyed() override;
    void RestartSequence();
    void SetState(Battle::TriggerState state, float alpha);
    // Only appends to the sequence, so the caller has to restart it first.
    void AppendFade();
    void UpdateClass();

    // Each of these handles may be empty; the code checks it before use and skips that part of the
    // line.
    Handle<Canvas::Text> text;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> background;
    Handle<Canvas::Image> border;
    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<UnitClassUIComponent> classUIComponent;

    // Holds the one running sequence of the line. Its callbacks use the widget, so it is stopped
    // in OnDestroyed.
    Animation::Tween sequence;

    ORVANE_FIELDS(text, icon, background, border, canvasGroup, classUIComponent)
};

struct TeamSignalNotificationsCurrentState {
    // The active signals, the newest first.
    UI::EquatableList<TeamSignalState> ActiveSignals;
    // May be null, in which case the lines get no signal entry.
    Ref<Rules::TeamSignalsRegistry> TeamSignals;
    TeamSignalsTiming UiConfig;
    // The revision of the store snapshot that the signals came from; the list of signals is given
    // the same number.
    std::uint64_t Revision = 0;
    TeamSignalNotificationRegistries Registries;
    // Looked up by the sender's object id to find the class that a line shows.
    Snapshot<UnitStates> UnitStates;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct TeamSignalNotificationsInternalState {
    // Tells the first update, which creates the lines, from later ones, which reorder them.
    bool Initialized = false;
};

// The newest signals, one line each; the line of the oldest is reused for a new one.
class TeamSignalNotificationsUIComponent final
    : public UI::ContainerUIComponent<TeamSignalNotificationsCurrentState, TeamSignalNotificationsInternalState,
                                      TeamSignalNotificationUIComponent> {
    void OnStateChanges() override;

    // The signal of each line, and the lines in the order of the layout.
    std::vector<TeamSignalState> currentSignals;
    // Index 0 is the line of the newest signal. The same index is used for currentSignals, so this
    // vector must not become the longer of the two.
    std::vector<Handle<TeamSignalNotificationUIComponent>> ordered;
};

// Holds only the signals. Timing and unit states are fetched from the store during an update
// instead of being part of this state.
struct TeamSignalNotificationsRootCurrentState {
    Snapshot<ActiveTeamSignalsState> ActiveTeamSignals;
};

class TeamSignalNotificationsRootUIComponent final
    : public UI::RootUIComponent<TeamSignalNotificationsRootCurrentState> {
    void OnStateChanges() override;

    // When it is empty the root does nothing.
    Handle<TeamSignalNotificationsUIComponent> notifications;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::TeamSignalsRegistry> teamSignals;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<ClassVisualRegistry> classVisualRegistry;
    Need<FractionVisualRegistry> fractionVisualRegistry;
    Need<RoleVisualRegistry> roleVisualRegistry;
    Need<LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    ORVANE_FIELDS(notifications, localizationProvider, teamSignals, classConfigRegistry, classVisualRegistry,
                  fractionVisualRegistry, roleVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalNotificationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalNotificationsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalNotificationsRootUIComponent)
