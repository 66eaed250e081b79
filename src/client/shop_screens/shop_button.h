#pragma once

#include <optional>

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/canvas/button.h"
#include "ui/core/ui_component.h"

namespace Orvane::UI {
class TimerUIComponent;
}

namespace Orvane::Client::ShopScreens {

struct ShopButtonCurrentState {
    Ref<Model::IShopScheduleService> ScheduleService;
    Ref<Model::IAvailableShopOffersService> AvailableOffersService;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Action OnClick;
};

struct ShopButtonInternalState {
    std::optional<DateTime> EndTime;
};

// The way into the shop from the HUD, the map and the side menu. While a scheduled offer is on sale it shows the mark
// of a hot sale and counts down to the end of the first such offer of the catalogue.
class ShopButtonUIComponent final : public UI::UIComponent<ShopButtonCurrentState, ShopButtonInternalState> {
public:
    // The end of the running schedule of the first offer on sale that has one.
    std::optional<DateTime> TryGetEndTime() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<SceneObject> offersMark;
    Handle<SceneObject> timerRoot;
    Handle<UI::TimerUIComponent> timer;

    ORVANE_FIELDS(button, offersMark, timerRoot, timer)
};

} // namespace Orvane::Client::ShopScreens
