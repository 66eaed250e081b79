#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/canvas/button.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ShopScreens {

struct ShopButtonCurrentState {
    Ref<Model::IShopScheduleService> ScheduleService;
    Ref<Model::IAvailableShopOffersService> AvailableOffersService;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Action OnClick;
};

struct ShopButtonInternalState {
    bool HasOffers = false;
};

// The way into the shop from other screens. Its mark shows while offers are on sale.
class ShopButtonUIComponent final : public UI::UIComponent<ShopButtonCurrentState, ShopButtonInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<SceneObject> offersMark;

    ORVANE_FIELDS(button, offersMark)
};

} // namespace Orvane::Client::ShopScreens
