/*
 * Drives the popup in which the player picks a team signal, and the battle button that is locked
 * during the cooldown. The popup root fills the button container while its notification is shown,
 * and the container makes one button for each signal open to the player. A click travels back
 * through the callbacks to the root, which sends the signal event into the static group and closes
 * the popup.
 */
#include "battle/render/hud/team_signals/team_signal_widgets.h"

#include "core/container/static_group.h"
#include "platform/base/collections/sort.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void TeamSignalButtonUIComponent::OnCreate() {
    if (button) {
        // The action is read at the time of the click, so a later state update can replace it
        // without a new subscription.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
    }
}

void TeamSignalButtonUIComponent::OnRender() {
    const Rules::TeamSignalEntry* signal = currentState.Signal;
    if (!signal) {
        return;
    }
    if (icon) {
        icon->SetReference(signal->Icon);
    }
    if (text && currentState.LocalizationProvider) {
        text->SetText(currentState.LocalizationProvider->GetLocalizedString(signal->MessageKeyId));
    }
    if (iconBackground) {
        iconBackground->SetColor(signal->IconColor);
    }
    if (background) {
        background->SetColor(signal->ButtonColor);
    }
}

// Rebuilds the sorted list from the registry on each update, then fits the buttons to it.
void TeamSignalsPopupButtonsUIComponent::OnStateChanges() {
    if (!currentState.TeamSignals) {
        return;
    }
    sortedSignals.clear();
    for (const auto& [id, entry] : *currentState.TeamSignals) {
        // Such signals get no button, but the notification lines can still show them, as they look
        // up the registry without this check.
        if (!entry.HiddenFromUser) {
            sortedSignals.emplace_back(id, &entry);
        }
    }
    // Signals with an equal SortingOrder keep the order of the registry.
    StableSortBy(sortedSignals, [](const auto& signal) { return signal.second->SortingOrder; });
    GetOrCreateItemViews(static_cast<int>(sortedSignals.size()));
    for (int index = 0; index < views.Count(); ++index) {
        const Core::TeamSignalId id = sortedSignals[static_cast<std::size_t>(index)].first;
        // The lambda holds its own copy of the id, because sortedSignals is cleared and refilled
        // on the next update.
        UI::UpdateComponent(views[index], {.Signal = sortedSignals[static_cast<std::size_t>(index)].second,
                                           .LocalizationProvider = currentState.LocalizationProvider,
                                           .OnClick = Action(this, [this, id] { currentState.OnButtonClick(id); })});
    }
}

void TeamSignalsPopupRootUIComponent::OnCreate() {
    CloseOnClick({closeButton, emptyTapZone});
    if (popupButtons) {
        // Set once here. Later updates edit only the registry and the localization provider, so
        // the callback stays in place.
        popupButtons->InitState().OnButtonClick = {this, &TeamSignalsPopupRootUIComponent::Choose};
    }
}

// The buttons are filled before the popup opens, and are left alone while it is closed.
void TeamSignalsPopupRootUIComponent::OnStateChanges() {
    const bool isActive = IsShown(currentState.Notification, Rules::NotificationType::TeamSignalsMenu);
    if (isActive && popupButtons) {
        const auto edit = UI::UpdateComponent(popupButtons);
        edit->TeamSignals = teamSignals;
        edit->LocalizationProvider = Handle<Configuration::ILocalizationProvider>(localizationProvider);
    }
    SetOpen(isActive);
}

void TeamSignalsPopupRootUIComponent::OnRender() {
    ShowWhileOpen(popupToggler);
}

void TeamSignalsPopupRootUIComponent::Back() {
    CloseNotification();
}

// The network, active signals and cooldown controllers each handle this event, so the popup itself
// does not touch their state.
void TeamSignalsPopupRootUIComponent::Choose(Core::TeamSignalId signal) {
    Send<StaticGroup>(SendTeamSignalEvent{.SignalId = signal});
    Back();
}

void TeamSignalCooldownButtonUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
    }
}

void TeamSignalCooldownButtonUIComponent::OnStateChanges() {
    if (!cooldown) {
        return;
    }
    const auto edit = UI::UpdateComponent(cooldown);
    // With no cooldown given, the widget keeps the last one; whether it is visible depends on
    // OnCooldown alone.
    if (currentState.Cooldown) {
        edit->CooldownState = *currentState.Cooldown;
    }
    edit->TimeProvider = currentState.TimeProvider;
}

// One flag drives both parts, so the cooldown is visible exactly when the button cannot be
// pressed, provided both handles are set.
void TeamSignalCooldownButtonUIComponent::OnRender() {
    if (cooldownRoot) {
        cooldownRoot->SetVisible(currentState.OnCooldown);
    }
    if (button) {
        button->SetInteractable(!currentState.OnCooldown);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalButtonUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsPopupButtonsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsPopupRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalCooldownButtonUIComponent)
