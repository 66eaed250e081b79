#pragma once

#include <optional>

#include "client/shop_offers/offer_card.h"
#include "platform/base/time/date_time.h"
#include "platform/canvas/declarations.h"
#include "ui/declarations.h"

namespace Orvane::UI {
class TimerUIComponent;
}

namespace Orvane::Client::ShopOffers {

// Counts down to the end of the schedule that runs the offer, or else of the special offer that its rules tie it to.
class ShopOfferDetailsTimerUIComponent final : public BaseShopOfferDetailsUIComponent {
public:
    static std::optional<DateTime> FindEndTime(const ShopOfferCurrentState& state);

private:
    void OnStateChanges() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> defaultBackground;
    Handle<SceneObject> hotSaleBackground;
    Handle<UI::TimerUIComponent> timerUIComponent;

    ORVANE_FIELDS(viewToggler, defaultBackground, hotSaleBackground, timerUIComponent)
};

// How many of a limited offer are left, as "2/3".
class ShopOfferDetailsLimitUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> limitValueText;
    std::string mask = "{0}/{1}";

    ORVANE_FIELDS(viewToggler, limitValueText, mask)
};

class ShopOfferDetailsLimitSoldUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;

    ORVANE_FIELDS(viewToggler)
};

// While the premium of class experience that a parent offer sells runs, how long it still does.
class ShopOfferDetailsClassExperiencePremiumTimerUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;

    ORVANE_FIELDS(viewToggler, timerUIComponent)
};

// The purchases of the offer so far under its limit rule, or nothing for an offer without one.
std::optional<std::pair<int, int>> BoughtAndLimit(const ShopOfferCurrentState& state);

} // namespace Orvane::Client::ShopOffers
