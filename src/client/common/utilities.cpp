/*
 * Decides whether an ad can be shown, answers questions about prices and cleans typed text. ShowAd
 * either hands the request to the ads service or picks the reason to tell the player; a refusal
 * and a later failure both end in ShowMessage, which dispatches a popup event to the store. The
 * price helpers keep no state and pass their work on to the player's items and the rules.
 * TextInputValidator stands apart: it listens to its field and writes the cleaned text back.
 */
#include "client/common/utilities.h"

#include "model/popups/popup_state.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "ui/text/text_utils.h"

namespace Orvane::Client::Common {

namespace AdsUtils {

void ShowMessage(IStore& store, std::string_view text, Model::MessagePopupPosition position) {
    // The event owns a copy of the text, since the view may end with the caller's string.
    store.Dispatch(Model::PopupMessageAddedEvent{.Message = {.Position = position, .Message = std::string(text)}});
}

void ShowAd(IStore& store, const Model::AdsRuntimeState& adsRuntimeState, Core::AdConfigId adConfigId,
            Callback<void()> successCallback, Model::IAdsProviderService& adsProviderService,
            const Rules::AdsSettingsVisualEntry& settings,
            const Ref<Configuration::ILocalizationProvider>& localizationProvider) {
    using Model::AdPlacementState;
    using Model::AdProviderState;
    const Model::AdPlacement* placement = adsRuntimeState.Ads.Find(adConfigId);
    // A placement with no entry yet counts as available, so the provider alone decides.
    const AdPlacementState state = placement ? placement->State : AdPlacementState::Available;
    const AdProviderState provider = adsRuntimeState.AdProviderState;
    if (provider == AdProviderState::Ready && state == AdPlacementState::Available) {
        // The failure callback may outlive this call, so it captures Refs and a copy of the
        // settings, not the reference parameters.
        const Ref<IStore> storeRef = &store;
        const Rules::AdsSettingsVisualEntry entry = settings;
        adsProviderService.ShowAd(adConfigId, std::move(successCallback),
                                  [storeRef, localizationProvider, entry](Model::AdFailReason reason) {
                                      OnFailedAdWatch(reason, *storeRef, *localizationProvider, entry);
                                  });
        return;
    }
    // The fallback for a combination that no branch below names.
    Core::UILocalizationId message = settings.AdDisabledMessageLocalizationId;
    // The placement's reasons come before the provider's: on cooldown while the provider is still
    // loading, the player is told of the cooldown.
    if (state == AdPlacementState::OnCooldown) {
        message = settings.AdOnCooldownMessageLocalizationId;
    } else if (state == AdPlacementState::LimitExceeded) {
        message = settings.LimitExceededMessageLocalizationId;
    } else if (provider == AdProviderState::Loading) {
        message = settings.AdLoadingMessageLocalizationId;
    } else if (provider == AdProviderState::LoadFailed) {
        message = settings.LoadFailedMessageLocalizationId;
    }
    ShowMessage(store, localizationProvider->GetLocalizedString(message));
}

void OnFailedAdWatch(Model::AdFailReason reason, IStore& store,
                     const Configuration::ILocalizationProvider& localizationProvider,
                     const Rules::AdsSettingsVisualEntry& settings) {
    // Only Hidden has a message of its own; the other reasons share the display failure's.
    const Core::UILocalizationId message = reason == Model::AdFailReason::Hidden
                                               ? settings.AdHiddenLocalizationId
                                               : settings.AdDisplayFailedLocalizationId;
    ShowMessage(store, localizationProvider.GetLocalizedString(message));
}

} // namespace AdsUtils

namespace PriceUtils {

bool IsFreeOrEnoughCurrency(Rules::IPlayerItems& playerItems, Rules::ScreenType screenType,
                            const Configuration::CurrencyItem& currencyItem) {
    // When the screen is free, the currency is not looked at.
    return playerItems.IsFree(screenType) || Rules::IsEnoughCurrency(playerItems, currencyItem);
}

bool IsFreeOrEnoughCurrency(Rules::IPlayerItems& playerItems, Core::RecipeId recipeId,
                            const Configuration::CurrencyItem& currencyItem) {
    return playerItems.IsFree(recipeId) || Rules::IsEnoughCurrency(playerItems, currencyItem);
}

std::uint32_t GetItemCount(Rules::IPlayerItems& playerItems, const Configuration::ItemPrice& item) {
    // Only the price's Id matters here; the result is what the player holds, not what the price
    // asks.
    return Rules::GetItemCount(playerItems, item.Id);
}

void SpendItem(Rules::IPlayerItems& playerItems, const Configuration::ItemPrice& item) {
    Rules::SpendItem(playerItems, playerItems, item);
}

} // namespace PriceUtils

namespace PlayableUtils {

bool IsPlaying(const Animation::TimelinePlayer& director) {
    return director.IsPlaying();
}

} // namespace PlayableUtils

void TextInputValidator::OnFirstFrame() {
    inputField->OnChanged.Subscribe(this, &TextInputValidator::ValidateValueChanged);
}

void TextInputValidator::ValidateValueChanged(const std::string& newValue) {
    // Emojis go first, so a tag that had one between its brackets is whole again when tags are
    // removed.
    const std::string cleaned = UI::TextUtils::RemoveTags(UI::TextUtils::RemoveEmojis(newValue));
    // Clean text is not written back, which leaves the caret where the player put it.
    if (cleaned == newValue) {
        return;
    }
    // Set silently so that this change does not call the handler again.
    inputField->SetTextSilently(cleaned);
    // The text may now be shorter than the caret's old position, so the caret goes to the end,
    // even after an edit in the middle.
    inputField->MoveCaretToEnd();
}

} // namespace Orvane::Client::Common
