#pragma once

#include "client/common/frame_tick_controller.h"
#include "configuration/core/currency_item.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/popups/popup_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/input_field.h"
#include "rules/containers/player_items_interface.h"
#include "rules/shop/config/ads_registries.h"

namespace Orvane::Client::Common {

// Showing a rewarded ad, or telling the player why not.
namespace AdsUtils {

void ShowAd(IStore& store, const Model::AdsRuntimeState& adsRuntimeState, Core::AdConfigId adConfigId,
            Callback<void()> successCallback, Model::IAdsProviderService& adsProviderService,
            const Rules::AdsSettingsVisualEntry& adsSettingsVisualEntry,
            const Ref<Configuration::ILocalizationProvider>& localizationProvider);
// At the foot of the screen unless told another place, such as one inside the frame of the window that asked.
void ShowMessage(IStore& store, std::string_view text,
                 Model::MessagePopupPosition position = Model::MessagePopupPosition::Bot);
void OnFailedAdWatch(Model::AdFailReason reason, IStore& store,
                     const Configuration::ILocalizationProvider& localizationProvider,
                     const Rules::AdsSettingsVisualEntry& adsSettingsVisualEntry);

} // namespace AdsUtils

namespace PriceUtils {

bool IsFreeOrEnoughCurrency(Rules::IPlayerItems& playerItems, Rules::ScreenType screenType,
                            const Configuration::CurrencyItem& currencyItem);
bool IsFreeOrEnoughCurrency(Rules::IPlayerItems& playerItems, Core::RecipeId recipeId,
                            const Configuration::CurrencyItem& currencyItem);
std::uint32_t GetItemCount(Rules::IPlayerItems& playerItems, const Configuration::ItemPrice& item);
void SpendItem(Rules::IPlayerItems& playerItems, const Configuration::ItemPrice& item);

} // namespace PriceUtils

namespace PlayableUtils {

bool IsPlaying(const Animation::TimelinePlayer& director);

} // namespace PlayableUtils

// Keeps emojis and markup out of a text field as the player types.
class TextInputValidator final : public Component {
public:
    void ValidateValueChanged(const std::string& newValue);

private:
    void OnFirstFrame() override;

    Handle<Canvas::InputField> inputField;

    ORVANE_FIELDS(inputField)
};

} // namespace Orvane::Client::Common
