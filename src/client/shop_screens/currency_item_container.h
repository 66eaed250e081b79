#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "state/inventory/currency_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ShopScreens {

struct CurrencyItemCurrentState {
    bool IsPlusActive = false;
    Core::ItemId Id;
    std::uint32_t Count = 0;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
};

// One currency with what the player holds of it. A touch reports the view, so that what opens points at it.
class CurrencyItemUIComponent final : public UI::UIComponent<CurrencyItemCurrentState>, public UI::IInfoTooltipTarget {
public:
    Canvas::RectTransform& GetRectTransform() const override { return GetRect(); }
    State::Item GetItem() const override;

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> countText;
    Handle<SceneObject> plusIcon;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(icon, countText, plusIcon, button)
};

struct CurrencyItemContainerCurrentState {
    Snapshot<State::CurrencyState> Currency;
    UI::EquatableList<Core::ItemId> Ids;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
};

// The balance of some currencies: those that the screen always shows, then those that its state asks for.
class CurrencyItemContainerUIComponent final
    : public UI::ContainerUIComponent<CurrencyItemContainerCurrentState, UI::None, CurrencyItemUIComponent> {
    void OnStateChanges() override;

    std::vector<Core::ItemId> idsToShow;
    bool isPlusActive = false;

    ORVANE_FIELDS(idsToShow, isPlusActive)
};

struct RequiredItemContainerCurrentState {
    Rules::EquatablePlayerItems EquatablePlayerItems;
    UI::EquatableList<Core::ItemId> Ids;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Callback<void(const UI::IInfoTooltipTarget&)> OnClick;
};

// The same bar for what a price may ask, items as well as currencies: each view counts both of its id.
class RequiredItemContainerUIComponent final
    : public UI::ContainerUIComponent<RequiredItemContainerCurrentState, UI::None, CurrencyItemUIComponent> {
    void OnStateChanges() override;

    std::vector<Core::ItemId> idsToShow;
    bool isPlusActive = false;

    ORVANE_FIELDS(idsToShow, isPlusActive)
};

} // namespace Orvane::Client::ShopScreens
