#pragma once

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/time/time_provider_interface.h"
#include "model/news/system_messages_state.h"
#include "platform/canvas/text.h"
#include "services/news/system_messages_service.h"
#include "ui/core/root_ui_component.h"
#include "ui/sound/base_sound_controller.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Dialogs {

// Puts each system message that the service hands over into the store.
class SystemMessagesNotificationController final : public virtual Object {
public:
    SystemMessagesNotificationController(Ref<IStore> store, Ref<Services::ISystemMessagesService> service);

private:
    void OnMessageReceived(const Model::SystemPlayerMessage& message);

    Ref<IStore> store;
};

struct SystemMessagesCurrentState {
    Snapshot<Model::SystemMessagesState> ServerNotificationsState;
};

struct SystemMessagesInternalState {
    bool IsActive = false;
};

// A banner at the top of the screen for each new system message, with the time left until what it announces.
class SystemMessagesNotificationRootUIComponent final
    : public UI::RootUIComponent<SystemMessagesCurrentState, SystemMessagesInternalState> {
public:
    // The text of the message with the remaining time as its argument 0; a text that is no valid format stays as
    // it came.
    static std::string FormatBody(const std::string& body, const std::string& remainingTime);

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    void OnDisabled() override { CompleteNotification(); }

    void PlayPreview();
    void CompleteNotification();

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> headerRoot;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;

    std::uint64_t revision = 0;
    DateTime disableTime;
    const Battle::UIGeneralEntry* uiGeneralEntry = nullptr;

    ORVANE_FIELDS(timeProvider, localizationProvider, uiGeneralRegistry, viewToggler, headerRoot, headerText,
                  descriptionText)
};

// The sound of a new system message.
class ServerNotificationUISoundController final : public UI::BaseSoundController {
    void OnStateChanged(const Model::SystemMessageAddedEvent&) { Play(onNotificationActivatedRef); }

    Audio::EventReference onNotificationActivatedRef;

    ORVANE_FIELDS(onNotificationActivatedRef)
    ORVANE_HANDLERS(OnStateChanged)
};

} // namespace Orvane::Client::Dialogs
