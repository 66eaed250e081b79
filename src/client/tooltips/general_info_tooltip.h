#pragma once

#include "client/tooltips/tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

struct GeneralInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
};

struct GeneralInfoTooltipInternalState {
    Ref<InfoTooltipData> TooltipData;
    bool IsActive = false;
};

// The tooltip of plain texts: a header with its icon, and a description.
class GeneralInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<GeneralInfoTooltipCurrentState, GeneralInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<SceneObject> headerRoot;
    Handle<Canvas::Text> headerText;
    Handle<UI::ContentImage> headerImage;
    Handle<UI::ViewToggler> descriptionToggler;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(root, headerRoot, headerText, headerImage, descriptionToggler, descriptionText)
};

// Put on a widget that explains itself: a tap on its button opens a tooltip of the texts set here.
class GeneralInfoTooltipTargetUIComponent final : public ObjectComponent {
public:
    void ShowTooltip();

private:
    void OnFirstFrame() override;

    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<Canvas::Button> button;
    Core::UILocalizationId headerId;
    AssetReference headerIcon;
    Core::UILocalizationId descriptionId;
    Vector2 offset{}; // in the button's own space

    ORVANE_FIELDS(store, localizationProvider, button, headerId, headerIcon, descriptionId, offset)
    ORVANE_METHODS(ShowTooltip)
};

} // namespace Orvane::Client::Tooltips
