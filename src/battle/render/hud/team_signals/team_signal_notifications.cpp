/*
 * Turns the active team signals of the store into a short stack of lines that appear, wait and
 * fade. The root widget sorts the signals and hands them to the list widget together with
 * registries, timing and unit states. The list asks its first line to show and the others to fade
 * or hide, and brings its last line to the top when the newest signal changes. From there each
 * line runs its own tween, so it can reach FadeOut or Hidden without a new request from the list.
 */
#include "battle/render/hud/team_signals/team_signal_notifications.h"

#include <algorithm>

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "platform/base/collections/sort.h"
#include "platform/base/log.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

// Stopping the old tween first keeps its queued callbacks from changing the state in the middle of
// the new sequence.
void TeamSignalNotificationUIComponent::RestartSequence() {
    sequence.Stop();
    sequence = Animation::Tween();
}

// Records the state reached and sets the matching alpha together. Without a canvas group only the
// state moves on.
void TeamSignalNotificationUIComponent::SetState(Battle::TriggerState state, float alpha) {
    internalState.State = state;
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

// Adds the fade to the end of the sequence. Both branches take the same time, so the line becomes
// Hidden at the same moment with or without a canvas group.
void TeamSignalNotificationUIComponent::AppendFade() {
    if (canvasGroup) {
        sequence.Then(Animation::Tween::Alpha(canvasGroup, 0, currentState.UiConfig.NotificationFadeOutTime));
    } else {
        sequence.Wait(currentState.UiConfig.NotificationFadeOutTime);
    }
    sequence.Call({this, [this] { SetState(Battle::TriggerState::Hidden, 0); }});
}

// Compares the request with the state that the line has reached, not with the previous request. A
// line that is already fading therefore ignores another FadeOut instead of jumping back to full
// alpha.
void TeamSignalNotificationUIComponent::OnStateChanges() {
    const Battle::TriggerState wanted = currentState.TriggerState;
    if (wanted == internalState.State) {
        return;
    }
    switch (wanted) {
    case Battle::TriggerState::Hidden:
        sequence.Stop();
        SetState(Battle::TriggerState::Hidden, 0);
        return;
    case Battle::TriggerState::FadeOut:
        // A hidden line stays hidden, so an old signal does not flash up again just to fade. A
        // line still in None does pass, and fades from full alpha.
        if (internalState.State != Battle::TriggerState::Hidden) {
            RestartSequence();
            SetState(Battle::TriggerState::FadeOut, 1);
            AppendFade();
        }
        break;
    case Battle::TriggerState::Show:
        SetState(Battle::TriggerState::Show, 1);
        RestartSequence();
        // With the default timing the line stays at full alpha for 2 seconds, enters FadeOut,
        // fades for 1 second and is Hidden after 3.
        sequence.Wait(currentState.UiConfig.NotificationLifeTime);
        sequence.Call({this, [this] { SetState(Battle::TriggerState::FadeOut, 1); }});
        AppendFade();
        break;
    case Battle::TriggerState::None:
        break;
    }
    UpdateClass();
}

// Without a registry or an entry for the class, the class widget keeps what it showed before and
// only a warning is logged.
void TeamSignalNotificationUIComponent::UpdateClass() {
    const TeamSignalNotificationRegistries& registries = currentState.Registries;
    const Rules::ActiveClass& classData = currentState.ClassData;
    if (!registries.ClassConfigRegistry || !registries.ClassConfigRegistry->TryGet(classData.Id)) {
        Log::Warning("Cannot find class entry for class id {0}", classData.Id);
        return;
    }
    if (classUIComponent) {
        UI::UpdateComponent(classUIComponent, {.ClassId = classData.Id,
                                               .ClassRank = classData.Rank,
                                               .ClassLevel = classData.Level,
                                               .ClassVisualRegistry = registries.ClassVisualRegistry,
                                               .LeaderboardVisualRegistry = registries.LeaderboardVisualRegistry,
                                               .RankVisualRegistry = registries.RankVisualRegistry});
    }
}

void TeamSignalNotificationUIComponent::OnRender() {
    const Rules::TeamSignalEntry* signal = currentState.Signal;
    if (!signal) {
        return;
    }
    if (text && currentState.LocalizationProvider) {
        text->SetText(currentState.LocalizationProvider->GetLocalizedString(signal->MessageKeyId));
    }
    if (icon) {
        icon->SetReference(signal->Icon);
    }
    if (background) {
        background->SetColor(signal->NotificationColor);
    }
    if (border) {
        border->SetColor(signal->NotificationColor);
    }
}

// The callbacks in the sequence capture this widget, so the sequence has to end before the widget
// does.
void TeamSignalNotificationUIComponent::OnDestroyed() {
    sequence.Stop();
    UIComponent::OnDestroyed();
}

// Refills the lines only when the newest signal differs from the one on the first line. An older
// signal that leaves the list causes no change here, because its line fades by its own tween. An
// empty list passes the check and hides the lines.
void TeamSignalNotificationsUIComponent::OnStateChanges() {
    const std::span<const TeamSignalState> active = currentState.ActiveSignals.Elements();
    const TeamSignalState* newest = active.empty() ? nullptr : &active.front();
    std::vector<TeamSignalState>& shown = currentSignals;
    // The comparison includes ReceiveTime, so the same signal sent again by the same player counts
    // as new.
    if (internalState.Initialized && newest && !shown.empty() && *newest == shown.front()) {
        return;
    }
    // The count matters on the first update only, which creates the lines. A negative setting
    // counts as 0.
    const int count = Max(currentState.UiConfig.MaxVisibleNotifications, 0);
    if (!internalState.Initialized) {
        internalState.Initialized = true;
        GetOrCreateItemViews(count);
        ordered.clear();
        for (TeamSignalNotificationUIComponent& view : views) {
            ordered.emplace_back(&view);
        }
        shown.assign(static_cast<std::size_t>(count), TeamSignalState{});
    } else if (!ordered.empty()) {
        // Over reverse iterators this moves the last line to the front: A, B, C becomes C, A, B.
        // The sibling index then repeats that move in the layout, so both orders stay the same.
        std::rotate(ordered.rbegin(), ordered.rbegin() + 1, ordered.rend());
        ordered.front()->Owner().SetSiblingIndex(0);
    }
    for (int index = 0; index < CountOf(ordered); ++index) {
        const Handle<TeamSignalNotificationUIComponent>& view = ordered[static_cast<std::size_t>(index)];
        // There are more lines than signals, so the rest are hidden.
        if (index >= CountOf(active)) {
            UI::UpdateComponent(view)->TriggerState = Battle::TriggerState::Hidden;
            continue;
        }
        const TeamSignalState& signal = active[static_cast<std::size_t>(index)];
        shown[static_cast<std::size_t>(index)] = signal;
        const auto edit = UI::UpdateComponent(view);
        edit->TriggerState = index == 0 ? Battle::TriggerState::Show : Battle::TriggerState::FadeOut;
        // The pointer leads into the registry and is not owned by the line.
        edit->Signal = currentState.TeamSignals ? &currentState.TeamSignals->GetOrDefault(signal.SignalId) : nullptr;
        edit->UiConfig = currentState.UiConfig;
        edit->Registries = currentState.Registries;
        edit->LocalizationProvider = currentState.LocalizationProvider;
        UnitState unit;
        if (currentState.UnitStates && currentState.UnitStates->TryGetValue(signal.ObjectId, unit)) {
            edit->ClassData = unit.ClassData;
        } else {
            Log::Error("Cannot find unit state of object id {0}", signal.ObjectId);
        }
    }
}

// Runs when the active signals change and passes the whole list on. An empty snapshot gives an
// empty list, which hides the lines.
void TeamSignalNotificationsRootUIComponent::OnStateChanges() {
    if (!notifications) {
        return;
    }
    const auto edit = UI::UpdateComponent(notifications);
    TeamSignalNotificationsCurrentState& list = *edit;
    list.Registries = {.ClassConfigRegistry = Ref<Rules::ClassConfigRegistry>(classConfigRegistry),
                       .ClassVisualRegistry = Ref<ClassVisualRegistry>(classVisualRegistry),
                       .FractionVisualRegistry = Ref<FractionVisualRegistry>(fractionVisualRegistry),
                       .RoleVisualRegistry = Ref<RoleVisualRegistry>(roleVisualRegistry),
                       .LeaderboardVisualRegistry = Ref<LeaderboardVisualRegistry>(leaderboardVisualRegistry),
                       .RankVisualRegistry = Ref<Rules::RankVisualRegistry>(rankVisualRegistry)};
    list.TeamSignals = Ref<Rules::TeamSignalsRegistry>(teamSignals);
    list.LocalizationProvider = Ref<Configuration::ILocalizationProvider>(localizationProvider);
    std::vector<TeamSignalState> signals;
    if (currentState.ActiveTeamSignals) {
        for (const auto& [objectId, signal] : currentState.ActiveTeamSignals->ActiveSignals) {
            signals.push_back(signal);
        }
    }
    // The map is ordered by its own rule, not by time, so the list is sorted here: receive times
    // 10, 12, 11 become 12, 11, 10. Signals with equal times keep the order of the map.
    StableSort(signals,
               [](const TeamSignalState& x, const TeamSignalState& y) { return x.ReceiveTime > y.ReceiveTime; });
    list.Revision = currentState.ActiveTeamSignals.Revision;
    list.ActiveSignals.SetData(std::move(signals), list.Revision);
    // Read from the store as they are: neither of them is a reason to show the list again.
    if (const Ref<TeamSignalsUIConfig::State> config = store->Get<TeamSignalsUIConfig::State>()) {
        list.UiConfig = config->Value;
    }
    list.UnitStates = store->GetSnapshot<UnitStates>();
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalNotificationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalNotificationsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalNotificationsRootUIComponent)
