/*
 * Shows how far the player has got in a location, from opponents killed to the final chest, and
 * animates elements flying to a target. The progress components compare new state with what they
 * remember in their internal state, and from that decide on visibility, a change animation or a
 * notification that ends after a set time. The quest provider follows the current location through
 * its kind to a quest, once the opponents are killed and the rewards are untouched. The fly
 * animator starts flights in OnFrame, moves them in OnLateFrame and takes its elements from a pool
 * filled beforehand.
 */
#include "client/location_state/location_progress.h"

#include <cmath>

#include "core/numbers/math_utils.h"
#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationState {

void LocationProgressUIComponent::OnStateChanges() {
    const Model::LocationOpponentsProgress& progress = currentState.LocationProgress->Progress;
    // A location without opponents has no progress to show, so a total of 0 hides the view just as
    // IsHidden does.
    const bool isActive = !currentState.IsHidden && progress.OpponentsTotal > 0;
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
    }
    if (isActive) {
        UpdateComponent(progressUIComponent, {.PlayerState = currentState.PlayerState,
                                              .CurrentValue = static_cast<float>(progress.OpponentsKilled),
                                              .MaxValue = static_cast<float>(progress.OpponentsTotal)});
    }
    // Asked for even when IsActive stays the same, because OnRender also reads rewards, the chest
    // and the quest from the current state.
    ScheduleRender();
}

void LocationProgressUIComponent::OnRender() {
    const Model::LocationProgressState& progress = *currentState.LocationProgress;
    const bool isActive = internalState.IsActive;
    viewToggler->SetVisible(isActive);
    // The progress part gives way once rewards can be taken. The chest part has its own condition,
    // so it does not simply appear whenever the progress part disappears.
    progressToggler->SetVisible(isActive && !progress.CanTakeRewards);
    finalChestToggler->SetVisible(isActive && Model::IsFinalChestWaiting(progress));
    const Ref<Rules::LocationQuestVisualRegistry>& visuals = currentState.LocationQuestVisualRegistry;
    const Rules::LocationQuestVisualEntry* entry = visuals ? visuals->TryGet(currentState.LocationQuestId) : nullptr;
    // The togglers are already set at this point; without an entry or a localization provider,
    // labels and icons keep what they had.
    if (!entry || !currentState.LocalizationProvider) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    progressLabel->SetText(texts.GetLocalizedString(entry->InProgressDescritionId));
    progressLabel->SetColor(entry->InProgressColor);
    progressIcon->SetReference(entry->InProgressIcon);
    progressIcon->SetColor(entry->InProgressColor);
    completedLabel->SetText(texts.GetLocalizedString(entry->CompletedDescritionId));
    completedLabel->SetColor(entry->CompletedColor);
    // The icon for completion is optional. Its object is switched off when none is configured, so
    // that no earlier picture stays visible.
    const bool hasCompletedIcon = entry->CompletedIcon.IsSet();
    completedIcon->Owner().SetActive(hasCompletedIcon);
    if (hasCompletedIcon) {
        completedIcon->SetReference(entry->CompletedIcon);
        completedIcon->SetColor(entry->CompletedColor);
    }
}

void LocationKillToSpawnProgressUIComponent::OnStateChanges() {
    const Battle::KillsToSpawnOpponentsProgressState& state = *currentState.Progress;
    const Battle::KillsToSpawnOpponentsProgress progress = state.Progress();
    const bool isActive = state.IsActive();
    // There are two counters, one for each phase, and the phase decides which one is followed.
    const int kills = progress.IsCompleted ? progress.FinalOpponentsKilled : progress.OpponentsKilled;
    const auto edit = UpdateInternalState();
    // Compared with the remembered values before they are replaced below. Going from 3 to 4 kills
    // within a phase counts as a change; passing from the first phase to the final one does not,
    // although the counter jumps, and neither does becoming active.
    edit->IsChanged = isActive == internalState.IsActive && progress.IsCompleted == internalState.IsCompleted &&
                      kills != internalState.Progress;
    edit->IsActive = isActive;
    edit->IsCompleted = progress.IsCompleted;
    edit->Progress = kills;
}

void LocationKillToSpawnProgressUIComponent::OnRender() {
    const Battle::KillsToSpawnOpponentsProgressState& state = *currentState.Progress;
    viewToggler->SetVisible(state.IsActive());
    if (!state.IsActive()) {
        return;
    }
    const Battle::KillsToSpawnOpponentsProgress progress = state.Progress();
    opponentsToggler->SetVisible(!progress.IsCompleted);
    finalOpponentsToggler->SetVisible(progress.IsCompleted);
    // The casts come before the subtraction, so it is done in signed numbers: a target of 10 with
    // 4 killed leaves 6.
    const int remaining = static_cast<int>(progress.OpponentsTarget) - static_cast<int>(progress.OpponentsKilled);
    const int finalRemaining =
        static_cast<int>(progress.FinalOpponentsTarget) - static_cast<int>(progress.FinalOpponentsKilled);
    opponentsText->SetText(std::to_string(remaining));
    finalOpponentsText->SetText(std::to_string(finalRemaining));
    // Restart lets a kill during a running animation play it from the beginning.
    if (internalState.IsChanged && changeTimeline) {
        changeTimeline->Restart();
    }
}

// Switched on again, its first change plays no animation.
void LocationKillToSpawnProgressUIComponent::OnDisabled() {
    // The next OnStateChanges with an active progress then finds a different IsActive and sets
    // IsChanged to false.
    internalState.IsActive = false;
}

void LocationKillToSpawnNotificationRootUIComponent::OnStateChanges() {
    // While the notification is visible, further changes are ignored, so they neither extend its
    // time nor alter the remembered phase.
    if (internalState.IsActive || !currentState.Progress->IsActive()) {
        return;
    }
    const bool isCompleted = currentState.Progress->Progress().IsCompleted;
    // Only the step from not completed to completed shows the notification; later changes within
    // the completed phase find the flag already set.
    const bool show = isCompleted && !internalState.IsCompleted;
    const auto edit = UpdateInternalState();
    edit->IsCompleted = isCompleted;
    edit->IsActive = show;
    edit->DisableTime = timeProvider->Current() + TimeSpan::FromSeconds(showDuration);
}

void LocationKillToSpawnNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void LocationKillToSpawnNotificationRootUIComponent::OnFrame() {
    // State changes alone do not end the notification, so the time is checked each frame.
    if (internalState.IsActive && internalState.DisableTime <= timeProvider->Current()) {
        UpdateInternalState()->IsActive = false;
    }
}

bool LocationProgressQuestProvider::TryGetQuestForTracking(Core::QuestId& questId) const {
    // Cleared first, so that the caller gets a default id whenever the answer is false.
    questId = Core::QuestId();
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    if (!location || location->LocationType != Rules::LocationType::Battle) {
        return false;
    }
    if (!locationProgressState) {
        return false;
    }
    const Model::LocationProgressState& progress = *locationProgressState;
    // With a total of 0 and no kills the comparison 0 < 0 fails, so such a location passes as
    // finished here.
    if (progress.Progress.OpponentsKilled < progress.Progress.OpponentsTotal || progress.IsRewardsInteracted) {
        return false;
    }
    const Rules::LocationKindEntry* kind = locationKindRegistry->TryGet(location->LocationKind);
    if (!kind) {
        return false;
    }
    const Rules::LocationQuestEntry* quest = locationQuestRegistry->TryGet(kind->LocationQuestId);
    if (!quest) {
        return false;
    }
    questId = quest->TrackingQuestId;
    return true;
}

void LocationProgressElement::Setup(float duration) {
    // The particles live as long as the flight lasts.
    if (particleSystem) {
        particleSystem->SetStartLifetime(NumberRange(duration));
    }
    // The first component is the real part, so this is no rotation at all. A pooled element may
    // still be turned from its last flight.
    rootRect->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void KeyFlyAnimatorUIComponent::OnInstantiated() {
    Component::OnInstantiated();
    using View = Handle<LocationProgressElement>;
    pool = ObjectPool<View>({.Create = [this] { return Instantiate(*template_, rootRect); },
                             .OnGet =
                                 [this](View& view) {
                                     view->Setup(duration);
                                     view->Owner().SetActive(true);
                                 },
                             .OnRelease = [](View& view) { view->Owner().SetActive(false); },
                             .OnDestroy = [](View& view) { view->Owner().Destroy(); },
                             .MaxIdle = MaxPoolSize});
    // All elements are taken before any is given back. Releasing each one at once would let the
    // pool hand out the same element again, and it would end up with a single one.
    std::vector<View> warm;
    warm.reserve(InitialPoolSize);
    for (int index = 0; index < InitialPoolSize; ++index) {
        warm.push_back(pool.Get());
    }
    for (View& view : warm) {
        pool.Release(view);
    }
}

void KeyFlyAnimatorUIComponent::OnFrame() {
    if (!isActive || Clock::Time() < nextTime) {
        return;
    }
    // Counted from now and not from the missed time, so a long frame is followed by one burst and
    // not by several to catch up.
    nextTime = Clock::Time() + delay;
    for (int index = 0; index < burst; ++index) {
        StartFlight();
    }
}

Vector2 KeyFlyAnimatorUIComponent::PointOf(const Canvas::RectTransform& rect) const {
    // Takes the rect's local origin through screen space into the space of rootRect, in which the
    // elements are placed. If the conversion fails, the result is the origin (0, 0).
    return rootRect->ScreenToLocal(rect.LocalToScreen({})).value_or(Vector2());
}

void KeyFlyAnimatorUIComponent::StartFlight() {
    const Vector2 mid1 = PointOf(*midPoint1);
    const Vector2 mid2 = PointOf(*midPoint2);
    // The points are read once, so moving them later does not bend a flight under way. The middle
    // is a random place on the line between both mid points: from (0, 0) to (10, 0) with 0.3 it is
    // (3, 0).
    KeyIncreaseElement flight{.View = pool.Get(),
                              .StartPosition = PointOf(*startPoint),
                              .MidPosition = mid1 + (mid2 - mid1) * random.NextFloat(),
                              .EndPosition = PointOf(*endPoint)};
    // Move measures its direction from the present position, so a reused element must not start
    // from where its last flight ended.
    flight.View->RootRect().SetAnchoredPosition(flight.StartPosition);
    flights.push_back(flight);
}

void KeyFlyAnimatorUIComponent::OnLateFrame() {
    // Goes backwards, because removing an entry shifts those behind it, which have been handled
    // already.
    for (int index = CountOf(flights) - 1; index >= 0; --index) {
        KeyIncreaseElement& flight = At(flights, index);
        // At a duration of 0.5 a frame of 0.1 adds 0.2. A duration of 0 finishes the flight at
        // once and avoids the division.
        flight.Progress += duration > 0 ? Clock::DeltaTime() / duration : 1;
        Move(flight);
        if (flight.Progress < 1) {
            continue;
        }
        // The view goes back before the entry is removed, since flight refers into the list and
        // must not be used after RemoveAt.
        pool.Release(flight.View);
        RemoveAt(flights, index);
        OnFinishFly();
    }
}

void KeyFlyAnimatorUIComponent::Move(KeyIncreaseElement& flight) const {
    Canvas::RectTransform& rect = flight.View->RootRect();
    const float t = flyCurve.Evaluate(flight.Progress);
    const float scale = sizeCurve.Evaluate(flight.Progress);
    const Vector2 previous = rect.AnchoredPosition();
    // The middle serves as both inner control points, which pulls the path strongly towards it.
    // Halfway, from (0, 0) over (0, 8) to (8, 0), the place is (1, 6).
    const Vector2 place = Core::CubicBezierUtils::CalculatePoint(t, flight.StartPosition, flight.MidPosition,
                                                                 flight.MidPosition, flight.EndPosition);
    rect.SetAnchoredPosition(place);
    rect.SetLocalScale(Vector3(scale));
    const Vector2 way = place - previous;
    // Without movement there is no direction, and dividing by a length of 0 would spoil the
    // rotation; the element keeps the one it has.
    if (rotateToDirection && (way.x != 0 || way.y != 0)) {
        const Vector2 direction = way / std::sqrt(way.x * way.x + way.y * way.y);
        // The element's up axis turns into the direction, about the screen's forward axis.
        const float angle = std::atan2(-direction.x, direction.y);
        // A quaternion takes half the angle. Flying to the right, direction (1, 0), gives -90
        // degrees and so about (0.71, 0, 0, -0.71); flying straight up gives no turn.
        rect.SetLocalRotation(Quaternion(std::cos(angle / 2), 0, 0, std::sin(angle / 2)));
    }
}

} // namespace Orvane::Client::LocationState
