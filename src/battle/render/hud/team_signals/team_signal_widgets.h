/*
 * Declares the widgets for sending a team signal: the popup with its buttons, and the battle
 * button that shows the cooldown. Data goes down through the state structs, from the popup root to
 * the container and on to each button. Clicks come back up through the actions and callbacks
 * stored in those same structs, so a button knows nothing about how a signal is sent.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/team_signals/team_signal_states.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/team_signals/team_signals_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/notifications/notification_window.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

// Filled by the container for each button.
struct TeamSignalButtonCurrentState {
    // Points into the signals registry and is not owned. While it is null the button draws nothing
    // new.
    const Rules::TeamSignalEntry* Signal = nullptr;
    Handle<Configuration::ILocalizationProvider> LocalizationProvider;
    // Already bound to the id of this button's signal, so it takes no argument.
    Action OnClick;
};

// One signal to pick in the popup.
class TeamSignalButtonUIComponent final : public UI::UIComponent<TeamSignalButtonCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    // The handles may be empty; each is checked before use.
    Handle<Canvas::Button> button;
    Handle<Canvas::Image> background;
    Handle<Canvas::Image> iconBackground;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> text;

    ORVANE_FIELDS(button, background, iconBackground, icon, text)
};

// The root sets the callback once on creation and the other two members whenever the popup is
// shown.
struct TeamSignalsPopupButtonsCurrentState {
    // While it is null the container leaves its buttons as they are.
    Ref<Rules::TeamSignalsRegistry> TeamSignals;
    Callback<void(Core::TeamSignalId)> OnButtonClick;
    Handle<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The buttons of the signals that a player may send, in their sorting order.
class TeamSignalsPopupButtonsUIComponent final
    : public UI::ContainerUIComponent<TeamSignalsPopupButtonsCurrentState, UI::None, TeamSignalButtonUIComponent> {
    void OnStateChanges() override;

    // Rebuilt on each update. The entries point into the registry, and the index of a pair is the
    // index of its button.
    std::vector<std::pair<Core::TeamSignalId, const Rules::TeamSignalEntry*>> sortedSignals;
};

// The popup opens and closes by this snapshot alone: it is open while the team signals menu is the
// notification shown.
struct TeamSignalsPopupCurrentState {
    Snapshot<Model::NotificationState> Notification;
};

// The popup from which the player picks a signal; the back action closes it.
class TeamSignalsPopupRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<TeamSignalsPopupCurrentState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Sends the signal first and then closes the popup through Back, the same way as the back
    // action.
    void Choose(Core::TeamSignalId signal);

    Need<Rules::TeamSignalsRegistry> teamSignals;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> popupToggler;
    Handle<TeamSignalsPopupButtonsUIComponent> popupButtons;
    // Both of these close the popup without sending a signal.
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> emptyTapZone;

    ORVANE_FIELDS(teamSignals, localizationProvider, popupToggler, popupButtons, closeButton, emptyTapZone)
    ORVANE_METHODS(Back)
};

// Whether the button is locked and what the cooldown widget draws are separate members, and the
// lock follows only OnCooldown.
struct TeamSignalCooldownButtonCurrentState {
    bool OnCooldown = false;
    // Empty when there is no cooldown to draw; the cooldown widget then keeps its earlier value.
    std::optional<CooldownState> Cooldown;
    Action OnClick;
    // Passed on to the cooldown widget at each update, with or without a cooldown.
    Handle<Core::ITimeProvider> TimeProvider;
};

// The battle screen's signal button, locked while the last signal cools down.
class TeamSignalCooldownButtonUIComponent final : public UI::UIComponent<TeamSignalCooldownButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    // Shown only during the cooldown, while the button is not interactable.
    Handle<UI::ViewToggler> cooldownRoot;
    Handle<UI::BaseCooldownUIComponent> cooldown;

    ORVANE_FIELDS(button, cooldownRoot, cooldown)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalButtonUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsPopupButtonsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsPopupRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalCooldownButtonUIComponent)
