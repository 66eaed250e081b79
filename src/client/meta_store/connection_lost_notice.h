/*
 * Declares a notice component and the single state snapshot it is drawn from. Whether it is
 * visible and how it looks both follow from one notification value, so the component keeps no copy
 * of that value.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "model/meta_store/event_queue_state.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MetaStore {

struct ConnectionLostCurrentState {
    // May be empty, in which case Shown() answers None.
    Snapshot<Model::EventQueueState> EventQueue;
};

// Tells the player that progress is not reaching the backend, more strongly while the screens are blocked.
class ConnectionLostRootUIComponent final : public UI::RootUIComponent<ConnectionLostCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Model::EventQueueState::Notification Shown() const;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Image> icon;
    // Tints the text and the icon alike while the notification is not Block; blockColor replaces
    // it on both.
    Color warningColor;
    Color blockColor;
    Handle<Canvas::Text> text;
    Core::UILocalizationId warningId;
    Core::UILocalizationId blockId;

    ORVANE_FIELDS(localizationProvider, viewToggler, icon, warningColor, blockColor, text, warningId, blockId)
};

} // namespace Orvane::Client::MetaStore
