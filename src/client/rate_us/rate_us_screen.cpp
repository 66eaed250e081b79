/*
 * Draws the rating prompt and carries out what the player does in it. The root follows the active
 * notification, holds the chosen index and passes it to the row, which gives each indicator its
 * stage. A click travels back up through the callbacks to OnSelectionChanged, which sends the new
 * index down again. Rating and closing both end in OnClose. Stages are pointed to inside the
 * registry's entry and not copied, so that entry must outlive the views.
 */
#include "client/rate_us/rate_us_screen.h"

#include "client/rate_us/rate_us_controllers.h"
#include "client/support/support_utils.h"
#include "platform/device/application.h"
#include "platform/scene/scene_object.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::RateUs {

using Rules::NotificationType;

void RateUsIndicatorUIComponent::OnCreate() {
    // The state is read at the click, so the index sent is the one from the latest update.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.Index); });
}

void RateUsIndicatorUIComponent::OnRender() {
    if (!currentState.Stage) {
        return;
    }
    icon->SetReference(currentState.Stage->Icon);
    activeBorder->SetColor(currentState.Stage->ToggleColor);
    activeBorder->Owner().SetActive(currentState.IsActive);
    // The chosen rating can't be pressed again, so a click is a change of choice.
    button->SetInteractable(!currentState.IsActive);
    contentGroup->SetAlpha(currentState.IsActive ? 1.0f : 0.5f);
}

void RateUsIndicatorsContainerUIComponent::OnStateChanges() {
    const auto& stages = currentState.RateUsEntry->Stages;
    // The views must match the stages in number, as the loop uses a view's index to look up its
    // stage.
    GetOrCreateItemViews(static_cast<int>(stages.size()));
    for (int index = 0; index < views.Count(); ++index) {
        const RateUsStage& stage = stages[static_cast<std::size_t>(index)];
        const bool isSelected = index == currentState.SelectedIndex;
        if (isSelected) {
            // Kept for OnRender, which colours and labels the confirm button from it.
            internalState.ActiveStage = &stage;
        }
        UpdateComponent(views[index], {.Index = index,
                                       .IsActive = isSelected,
                                       .Stage = &stage,
                                       .OnClick = {this, &RateUsIndicatorsContainerUIComponent::OnIndicatorClick}});
    }
}

void RateUsIndicatorsContainerUIComponent::OnRender() {
    if (!internalState.ActiveStage) {
        return;
    }
    for (const auto& element : coloredElements) {
        if (element) {
            element->SetColor(internalState.ActiveStage->ButtonColor);
        }
    }
    buttonLabelText->SetText(
        currentState.LocalizationProvider->GetLocalizedString(internalState.ActiveStage->ButtonLabelId));
}

void RateUsNotificationRootUIComponent::OnCreate() {
    rateButton->OnClick.Subscribe(this, [this] { OnRateClick(); });
    closeButton->OnClick.Subscribe(this, [this] { Back(); });
    indicatorsContainer->InitState().OnClick = {this, &RateUsNotificationRootUIComponent::OnSelectionChanged};
}

void RateUsNotificationRootUIComponent::OnDefined() {
    // OnStateChanges reads the entry without a null check, so it has to be set before the first
    // state arrives.
    internalState.RateUsEntry = &rateUsRegistry->GetSingleton();
}

// The highest rating is chosen as the prompt opens.
void RateUsNotificationRootUIComponent::OnStateChanges() {
    const bool open =
        UI::NotificationRoot::Follow(this, currentState.NotificationState, NotificationType::RateUs, *store);
    // Runs on opening and on closing, but not on updates in between, so the player's choice
    // survives them. With five stages the index starts at 4; there must be at least one stage for
    // the subtraction to give a valid index.
    if (open != internalState.IsActive) {
        internalState.SelectedIndex = static_cast<std::uint16_t>(internalState.RateUsEntry->Stages.size() - 1);
        internalState.IsActive = open;
        dontAskToggle->SetOnSilently(false);
        UpdateComponent(portraitPreview,
                        {.Portraits = internalState.RateUsEntry->Portraits, .PlayerState = currentState.PlayerState});
    }
    if (open) {
        UpdateComponent(indicatorsContainer, {.SelectedIndex = internalState.SelectedIndex,
                                              .RateUsEntry = internalState.RateUsEntry,
                                              .LocalizationProvider = localizationProvider});
    }
}

void RateUsNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void RateUsNotificationRootUIComponent::OnSelectionChanged(int index) {
    internalState.SelectedIndex = static_cast<std::uint16_t>(index);
    // The choice is internal state, so the row is refreshed by hand. While the prompt stays open
    // its flag is unchanged, and the reset to the highest rating is skipped.
    OnStateChanges();
}

void RateUsNotificationRootUIComponent::Back() {
    // Sent here and not from OnRateClick, so that a rating isn't reported as a cancel too.
    Send<StaticGroup>(RateUsNotificationCanceled::Instance());
    OnClose();
}

void RateUsNotificationRootUIComponent::OnClose() {
    // The toggle has to be read before the notification is cleared, because the update on closing
    // unticks it.
    if (dontAskToggle->IsOn()) {
        store->Dispatch(State::RateUsNotificationDisabledEvent{});
    }
    store->Dispatch(State::RateUsNotificationShowedEvent{.LastShowTime = timeProvider->Current()});
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void RateUsNotificationRootUIComponent::OnRateClick() {
    // OnClose can lead to OnStateChanges, which puts the index back to the highest rating. The
    // copy is restored afterwards so that OpenLink acts on the player's choice: with five stages
    // and index 1 chosen, 2 stars are sent and stage 1 decides the link, not stage 4.
    const std::uint16_t selected = internalState.SelectedIndex;
    store->Dispatch(
        State::RateUsNotificationRatedChangedEvent{.IsRated = true, .Stars = static_cast<std::uint16_t>(selected + 1)});
    OnClose();
    internalState.SelectedIndex = selected;
    OpenLink();
}

// The address goes to the system as one argument, and only an http, https or mailto one.
void RateUsNotificationRootUIComponent::OpenLink() {
    const RateUsStage& stage = internalState.RateUsEntry->Stages.at(internalState.SelectedIndex);
    Application::OpenLink(stage.GoToStore ? storeLinkProvider->StoreLink
                                          : GetSupportLink(supportConfigRegistry->GetSingleton()));
}

std::string RateUsNotificationRootUIComponent::GetSupportLink(const Support::SupportConfigEntry& supportConfig) const {
    return Support::SupportUtils::GetRateUsMessageEmailLink(
        Support::SupportUtils::GetLetterArguments(currentState.PlayerState.State.Get(), currentState.ClientInfoState),
        supportConfig, *localizationProvider);
}

} // namespace Orvane::Client::RateUs
