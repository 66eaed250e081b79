#include "client/shop_screens/shop_button.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::ShopScreens {

void ShopButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void ShopButtonUIComponent::OnStateChanges() {
    const bool hasOffers =
        currentState.AvailableOffersService && currentState.AvailableOffersService->GetAvailableOffers().Count() > 0;
    if (hasOffers != internalState.HasOffers) {
        UpdateInternalState()->HasOffers = hasOffers;
    }
}

void ShopButtonUIComponent::OnRender() {
    if (offersMark) {
        offersMark->SetActive(internalState.HasOffers);
    }
}

} // namespace Orvane::Client::ShopScreens
