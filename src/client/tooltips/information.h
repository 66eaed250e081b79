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

// Opens the information window on the entry; closing it goes back to `backtraceType`.
void ShowInformation(IStore& store, Core::InformationId id, Rules::NotificationType backtraceType);

} // namespace InformationUtils

struct InformationLineCurrentState {
    Core::UILocalizationId TextId;
    AssetReference Icon;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// One line of an information entry: an icon and its text.
class InformationLineUIComponent final : public UI::UIComponent<InformationLineCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> infoImage;
    Handle<Canvas::Text> infoText;

    ORVANE_FIELDS(infoImage, infoText)
};

struct InformationLineContainerCurrentState {
    Core::InformationId InformationId;
    Ref<Rules::InformationRegistry> InformationRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The lines of one information entry, in order.
class InformationLineContainerUIComponent final
    : public UI::ContainerUIComponent<InformationLineContainerCurrentState, UI::None, InformationLineUIComponent> {
    void OnStateChanges() override;
};

struct InformationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::InformationUIState> InformationUIState;
};

struct InformationInternalState {
    bool IsActive = false;
};

// The window that explains a feature: a header and lines of an information entry. It goes back to the window that
// opened it.
class InformationRootUIComponent final : public UI::RootUIComponent<InformationCurrentState, InformationInternalState>,
                                         public Model::IBackTraceTarget {
public:
    void Back() override;
    void OnClose();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::InformationRegistry> informationRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> headerText;
    Handle<InformationLineContainerUIComponent> lineContainer;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundCloseButton;

    ORVANE_FIELDS(localizationProvider, informationRegistry, viewToggler, headerText, lineContainer, closeButton,
                  backgroundCloseButton)
    ORVANE_METHODS(Back, OnClose)
};

} // namespace Orvane::Client::Tooltips
