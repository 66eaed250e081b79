#pragma once

#include "configuration/localization/localization_provider.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/information_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/information_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

namespace InformationUtils {

// Opens the information window on the entry; closing it goes back to `returnTo`.
void ShowInformation(IStore& store, Core::InformationId informationId, Rules::NotificationType returnTo);

} // namespace InformationUtils

struct InformationLineCurrentState {
    AssetReference Icon;
    std::string Text;
};

// One line of an information entry: an icon and its text.
class InformationLineUIComponent final : public UI::UIComponent<InformationLineCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> lineText;

    ORVANE_FIELDS(icon, lineText)
};

struct InformationLinesCurrentState {
    const Rules::InformationEntry* Entry = nullptr;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

class InformationLinesUIComponent final
    : public UI::ContainerUIComponent<InformationLinesCurrentState, UI::None, InformationLineUIComponent> {
    void OnStateChanges() override;
};

struct InformationNotificationCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<Model::InformationNotificationState> Information;
};

struct InformationNotificationInternalState {
    bool IsActive = false;
    Core::UILocalizationId HeaderId;
};

// The window that explains a feature: a header and lines of an information entry. It goes back to the window that
// opened it.
class InformationNotificationRootUIComponent final
    : public UI::RootUIComponent<InformationNotificationCurrentState, InformationNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Rules::InformationRegistry> informationRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> headerText;
    Handle<InformationLinesUIComponent> lines;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundCloseButton;

    ORVANE_FIELDS(informationRegistry, localizationProvider, viewToggler, headerText, lines, closeButton,
                  backgroundCloseButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Tooltips
