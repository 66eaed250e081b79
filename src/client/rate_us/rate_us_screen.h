/*
 * Declares the rating prompt as three nested components: a root, a row and one indicator per
 * rating. Each takes a current state from its parent, and the root and the row add an internal
 * state for what must last between updates. State goes down by UpdateComponent and clicks come up
 * by the OnClick callbacks. Of the three, the root alone talks to the store, so the other two only
 * show a choice and report clicks.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "client/rate_us/rate_us_registry.h"
#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/client_info/client_info_state.h"
#include "model/geo/store_link_provider.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "state/player/player_state.h"
#include "state/rate_us/rate_us_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RateUs {

struct RateUsIndicatorCurrentState {
    int Index = 0;
    bool IsActive = false;
    // Points into the registry's entry and isn't owned; while it is null, OnRender draws nothing.
    const RateUsStage* Stage = nullptr;
    Callback<void(int)> OnClick;
};

// One rating to choose: its icon, framed and bright while chosen.
class RateUsIndicatorUIComponent final : public UI::UIComponent<RateUsIndicatorCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::CanvasGroup> contentGroup;
    Handle<Canvas::Image> activeBorder;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(icon, contentGroup, activeBorder, button)
};

struct RateUsIndicatorsContainerCurrentState {
    int SelectedIndex = 0;
    // Not owned; it must be set before OnStateChanges runs, which reads its stages without a
    // check.
    const RateUsEntry* RateUsEntry = nullptr;
    Callback<void(int)> OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct RateUsIndicatorsContainerInternalState {
    // Found in OnStateChanges and used by OnRender, which leaves the button as it is while this is
    // null.
    const RateUsStage* ActiveStage = nullptr;
};

// The row of ratings, with the confirm button in the colour and words of the chosen one.
class RateUsIndicatorsContainerUIComponent final
    : public UI::ContainerUIComponent<RateUsIndicatorsContainerCurrentState, RateUsIndicatorsContainerInternalState,
                                      RateUsIndicatorUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;
    // Relays an indicator's click to the owner. The row doesn't change its own selection but waits
    // for the new index to come down.
    void OnIndicatorClick(int index) { currentState.OnClick(index); }

    // Tinted with the chosen stage's button colour; null entries are skipped.
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    Handle<Canvas::Text> buttonLabelText;

    ORVANE_FIELDS(coloredElements, buttonLabelText)
};

struct RateUsNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::RateUsState> RateUsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Model::ClientInfoState> ClientInfoState;
};

struct RateUsNotificationInternalState {
    // Whether the prompt was open at the last update; a difference from the notification state
    // marks an opening or a closing.
    bool IsActive = false;
    // Counted from zero, so the stars sent are one more: index 3 gives 4 stars.
    std::uint16_t SelectedIndex = 0;
    const RateUsEntry* RateUsEntry = nullptr;
};

// Asks the player to rate the game, the highest rating chosen first. A rating opens the store's page, or a letter to
// support for a rating that does not; closing records the showing, and the don't-ask toggle ends the asking.
class RateUsNotificationRootUIComponent final
    : public UI::RootUIComponent<RateUsNotificationCurrentState, RateUsNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Also what the close button runs, so both count as a cancel.
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnClose();
    void OnSelectionChanged(int index);
    void OnRateClick();
    void OpenLink();
    std::string GetSupportLink(const Support::SupportConfigEntry& supportConfig) const;

    Need<RateUsRegistry> rateUsRegistry;
    Need<Support::SupportConfigRegistry> supportConfigRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::StoreLinkProvider> storeLinkProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<RateUsIndicatorsContainerUIComponent> indicatorsContainer;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;
    // Read in OnClose, so a tick takes effect only as the prompt closes, after a rating as well as
    // after a cancel.
    Handle<Canvas::Toggle> dontAskToggle;
    Handle<Canvas::Button> rateButton;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(rateUsRegistry, supportConfigRegistry, timeProvider, localizationProvider, storeLinkProvider,
                  viewToggler, indicatorsContainer, portraitPreview, dontAskToggle, rateButton, closeButton)
};

} // namespace Orvane::Client::RateUs

ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsIndicatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsIndicatorsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsNotificationRootUIComponent)
