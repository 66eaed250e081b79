/*
 * Declares the views that show how far a location has come, and the effect that flies elements
 * across the HUD. Each state-driven view pairs two structs: a current state supplied from outside
 * and an internal state of its own. The two kill-to-spawn views read the same kind of progress
 * snapshot, one for the running count and one for a timed notice. The flight animator stands apart
 * from that pattern: it is a plain component that launches pooled LocationProgressElement views
 * and tracks each flight in a KeyIncreaseElement record.
 */
#pragma once

#include <vector>

#include "battle/client/locations/activity_points_state.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/object_pool.h"
#include "platform/base/math/curve.h"
#include "platform/base/random/random.h"
#include "platform/canvas/text.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LocationState {

// Everything the progress view needs arrives through this struct, the localization provider and
// the quest visual registry included. The component itself declares no Need dependencies, so
// whoever fills the state must supply those two references as well as the snapshots.
struct LocationProgressCurrentState {
    bool IsHidden = false; // in a maze location
    Core::LocationQuestId LocationQuestId;
    Model::BattleTicket BattleTicket;
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<Model::LocationProgressState> LocationProgress;
    Snapshot<Battle::ActivityPointsState> ActivityKeysState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::LocationQuestVisualRegistry> LocationQuestVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// Starts inactive, so a view that has not yet received a state does not count as shown.
struct LocationProgressInternalState {
    bool IsActive = false;
};

// How many of the location's opponents are down, and then that the final chest waits. The battle HUD fills it.
class LocationProgressUIComponent final
    : public UI::UIComponent<LocationProgressCurrentState, LocationProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> progressToggler;
    Handle<UI::ViewToggler> finalChestToggler;
    Handle<UI::ProgressUIComponent> progressUIComponent;
    Handle<Canvas::Text> progressLabel;
    Handle<Canvas::Text> completedLabel;
    Handle<UI::ContentImage> progressIcon;
    Handle<UI::ContentImage> completedIcon;

    ORVANE_FIELDS(viewToggler, progressToggler, finalChestToggler, progressUIComponent, progressLabel, completedLabel,
                  progressIcon, completedIcon)
};

// Holds the same snapshot type as the notification's current state below. A change to the shape of
// that progress type therefore touches both views.
struct LocationKillToSpawnProgressCurrentState {
    Snapshot<Battle::KillsToSpawnOpponentsProgressState> Progress;
};

// The flags and the count start at zero progress, neither changed nor completed.
struct LocationKillToSpawnProgressInternalState {
    bool IsActive = false;
    bool IsChanged = false;
    bool IsCompleted = false;
    int Progress = 0; // the kills of the current phase
};

// How many opponents remain before the final group comes, and then how many of that group remain.
class LocationKillToSpawnProgressUIComponent final
    : public UI::UIComponent<LocationKillToSpawnProgressCurrentState, LocationKillToSpawnProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> opponentsToggler;
    Handle<UI::ViewToggler> finalOpponentsToggler;
    Handle<Canvas::Text> opponentsText;
    Handle<Canvas::Text> finalOpponentsText;
    Handle<Animation::TimelinePlayer> changeTimeline;

    ORVANE_FIELDS(viewToggler, opponentsToggler, finalOpponentsToggler, opponentsText, finalOpponentsText,
                  changeTimeline)
};

// Kept as a struct of its own although its content matches the other kill-to-spawn state: each
// view is typed by its own pair of structs.
struct LocationKillToSpawnNotificationCurrentState {
    Snapshot<Battle::KillsToSpawnOpponentsProgressState> Progress;
};

struct LocationKillToSpawnNotificationInternalState {
    bool IsActive = false;
    bool IsCompleted = false;
    // A point in time, not a length; showDuration on the component is the length.
    DateTime DisableTime;
};

// Shows for a while that the first phase is done and the final group comes.
class LocationKillToSpawnNotificationRootUIComponent final
    : public UI::RootUIComponent<LocationKillToSpawnNotificationCurrentState,
                                 LocationKillToSpawnNotificationInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    // The notice ends by the clock and not by a state change, so this view needs a frame callback,
    // which the two other state-driven views in this header do without.
    void OnFrame() override;

    // Gives the clock against which a DateTime such as DisableTime has meaning.
    Need<Core::ITimeProvider> timeProvider;
    Handle<UI::ViewToggler> viewToggler;
    float showDuration = 3;

    ORVANE_FIELDS(timeProvider, viewToggler, showDuration)
};

// Tells the quest tracking to follow the location's quest once the final chest waits to be opened.
class LocationProgressQuestProvider final : public AutoDefineComponent {
public:
    // The result comes back through questId and the return value says whether there is one. Read
    // questId only after a true result.
    bool TryGetQuestForTracking(Core::QuestId& questId) const;

private:
    Need<Rules::LocationRegistry> locationRegistry;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Rules::LocationQuestRegistry> locationQuestRegistry;
    // Optional, unlike the four dependencies above: the provider can also stand where no location
    // progress is defined, and code that reads this field must allow for its absence.
    Optional<Model::LocationProgressState> locationProgressState;

    ORVANE_FIELDS(locationRegistry, playerLocationState, locationKindRegistry, locationQuestRegistry,
                  locationProgressState)
};

// One flying element of the location progress.
class LocationProgressElement final : public Component {
public:
    void Setup(float duration);
    // Dereferences the handle without a check, so rootRect has to be assigned on the template
    // before an element made from it is used.
    Canvas::RectTransform& RootRect() const { return *rootRect; }

private:
    Handle<Canvas::RectTransform> rootRect;
    Handle<Animation::ParticleSystem> particleSystem;

    ORVANE_FIELDS(rootRect, particleSystem)
};

// One element in flight. The three positions are plain values and not handles to the rects, so
// moving a point's rect does not by itself bend a flight that is under way. The animator has two
// middle rects, but a flight keeps a single middle position.
struct KeyIncreaseElement {
    Handle<LocationProgressElement> View;
    float Progress = 0;
    Vector2 StartPosition{};
    Vector2 MidPosition{};
    Vector2 EndPosition{};
};

// Flies bursts of pooled elements along curves between four points, while it is active.
class KeyFlyAnimatorUIComponent final : public Component {
public:
    // Public so that the owner of the animator can attach its own reaction to a finished flight.
    Action OnFinishFly;

private:
    // With the default burst of 2, the 5 initial elements cover two whole bursts and the limit of
    // 300 covers 150.
    static constexpr int MaxPoolSize = 300;
    static constexpr int InitialPoolSize = 5;

    void OnInstantiated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void StartFlight();
    Vector2 PointOf(const Canvas::RectTransform& rect) const;
    // Const on the animator but not on the flight: it can update the record it is given, yet it
    // cannot alter the list of flights or the pool. Removing a finished flight is therefore work
    // for a caller that is not const.
    void Move(KeyIncreaseElement& flight) const;

    // The trailing underscore is needed because template is a C++ keyword.
    Handle<LocationProgressElement> template_;
    Handle<Canvas::RectTransform> rootRect;
    Curve flyCurve = Curve::Eased();
    // Constant at 1 by default, so the size does not vary over a flight unless another curve is
    // set.
    Curve sizeCurve = Curve::Constant(1);
    bool rotateToDirection = false;
    float duration = 1;
    Handle<Canvas::RectTransform> startPoint;
    Handle<Canvas::RectTransform> midPoint1;
    Handle<Canvas::RectTransform> midPoint2;
    Handle<Canvas::RectTransform> endPoint;
    bool isActive = false;
    float delay = 1;
    int burst = 2;

    // The pool, the random source, the running flights and the next time are runtime state and
    // stay out of ORVANE_FIELDS below, while the settings above are listed there. A new setting
    // has to be added to that list too.
    ObjectPool<Handle<LocationProgressElement>> pool;
    Random random;
    std::vector<KeyIncreaseElement> flights;
    float nextTime = 0;

    ORVANE_FIELDS(template_, rootRect, flyCurve, sizeCurve, rotateToDirection, duration, startPoint, midPoint1,
                  midPoint2, endPoint, isActive, delay, burst)
};

} // namespace Orvane::Client::LocationState
