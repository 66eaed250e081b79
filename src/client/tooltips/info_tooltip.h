/*
 * Declares the data of a text tooltip, the call that opens it and the component that shows it. The
 * data travels through the tooltip state as its base type and is narrowed back to this type on a
 * state change.
 */
#pragma once

#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/content/asset_reference.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Tooltips {

// A tooltip of plain texts and an icon.
struct InfoTooltipData final : UI::ITooltipData {
    InfoTooltipData(std::string header, std::string description, AssetReference icon)
        : Header(std::move(header)), Description(std::move(description)), Icon(std::move(icon)) {}

    std::string Header;
    // When empty, the text's object is hidden.
    std::string Description;
    // When unset, the icon's object is hidden.
    AssetReference Icon;
};

namespace ClientInfoTooltipUtils {

void ShowInfoTooltip(IStore& store, Ref<InfoTooltipData> data, Ref<UI::InfoTooltipTarget> target);

} // namespace ClientInfoTooltipUtils

struct InfoTooltipNotificationCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
};

struct InfoTooltipNotificationInternalState {
    // True when both references below are set, so code that runs after checking it may dereference
    // them.
    bool IsActive = false;
    Ref<InfoTooltipData> TooltipData;
    Ref<UI::InfoTooltipTarget> Target;
};

// Shows a tooltip of texts beside what it points at; a tap anywhere hides it.
class InfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<InfoTooltipNotificationCurrentState, InfoTooltipNotificationInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Needs a non-null Target; OnRender calls it after the check of IsActive.
    void PlaceAtTarget();

    Handle<SceneObject> root;
    // Moved in the space of its parent, which must exist.
    Handle<Canvas::RectTransform> panel;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
    // Taps close the tooltip where they land on this button, so its extent sets the area that
    // works.
    Handle<Canvas::Button> closeArea;

    ORVANE_FIELDS(root, panel, icon, headerText, descriptionText, closeArea)
};

} // namespace Orvane::Client::Tooltips
