#pragma once

#include "configuration/localization/localization_provider.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ItemWidgets {

struct ItemCategoryCurrentState {
    Core::ItemCategoryId CategoryId;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
};

// The kind of item that something asks for, with its icon. A kind without a look leaves the widget as it was.
class ItemCategoryUIComponent final : public UI::UIComponent<ItemCategoryCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;

    ORVANE_FIELDS(icon, nameText)
};

} // namespace Orvane::Client::ItemWidgets
