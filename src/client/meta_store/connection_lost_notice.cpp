/*
 * Shows, hides and colours a notice according to the notification in the event queue state. The
 * callbacks read it through one accessor, which treats a missing snapshot as no notification.
 */
#include "client/meta_store/connection_lost_notice.h"

namespace Orvane::Client::MetaStore {

using Notification = Model::EventQueueState::Notification;

Notification ConnectionLostRootUIComponent::Shown() const {
    return currentState.EventQueue ? currentState.EventQueue->ShowNotification : Notification::None;
}

void ConnectionLostRootUIComponent::OnCreate() {
    // Only hides: a notification already present at creation leaves the toggler untouched here.
    if (Shown() == Notification::None) {
        viewToggler->SetVisible(false);
    }
}

void ConnectionLostRootUIComponent::OnStateChanges() {
    viewToggler->SetVisible(Shown() != Notification::None);
}

void ConnectionLostRootUIComponent::OnRender() {
    // Any value other than Block, None included, takes the warning look.
    const bool isBlock = Shown() == Notification::Block;
    const Color& color = isBlock ? blockColor : warningColor;
    text->SetText(localizationProvider->GetLocalizedString(isBlock ? blockId : warningId));
    text->SetColor(color);
    icon->SetColor(color);
}

} // namespace Orvane::Client::MetaStore
