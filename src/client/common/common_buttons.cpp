/*
 * Fills the shared buttons from the state their owners give them. Each OnCreate subscribes to the
 * press once, and the handler reads OnClick from the current state when pressed, so a replaced
 * callback needs no new subscription. Rendering then derives texts, icons and colours from that
 * state. The ads button goes further: OnStateChanges works out placement and cooldown, OnRender
 * draws from them, and OnFrame takes over the text while a cooldown runs.
 */
#include "client/common/common_buttons.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Common {

namespace {

// Gives an empty reference when there is no registry or the registry doesn't know the id, so
// callers can pass the result on without a check. The icon is that of rank 0, whatever rank the
// item has.
AssetReference IconOf(const Ref<Rules::ItemVisualRegistry>& registry, Core::ItemId id) {
    if (!registry) {
        return {};
    }
    const Rules::ItemVisualEntry* entry = registry->TryGet(id);
    return entry ? entry->GetByRank(0).Icon : AssetReference();
}

// Eight hex digits in the order red, green, blue, alpha, without the "#", which countFormat
// supplies. Red {1, 0, 0, 1} becomes FF0000FF. Clamping comes first because a channel above 1
// would give more than 255 and break the two digits per channel.
std::string HtmlOf(const Color& color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

void CurrencyButtonWithAvailableCountUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
    // The colours are turned into text once, here, so they must have their final values before
    // OnCreate; a later change to them doesn't reach the label.
    const auto edit = UpdateInternalState();
    edit->EnoughColorHtml = HtmlOf(enoughColor);
    edit->NotEnoughColorHtml = HtmlOf(notEnoughColor);
}

void CurrencyButtonWithAvailableCountUIComponent::OnRender() {
    // Without a price neither root is shown, and the rest of the button keeps what it had.
    if (!currentState.Price) {
        freeRoot->SetActive(false);
        costRoot->SetActive(false);
        return;
    }
    const Configuration::ItemPrice& price = *currentState.Price;
    button->SetInteractable(!currentState.IsDisable);
    const AssetReference icon = IconOf(currentState.ItemVisualRegistry, price.Id);
    currencyIcon->SetReference(icon);
    // A free button shows the price as if it were fully held. With a price of 5 and 3 available, a
    // free one reads 5/5 in the colour of enough, a paid one 3/5 in the other colour, since 3 < 5.
    // Holding exactly the price counts as enough.
    const std::uint32_t shown = currentState.IsFree ? price.Count : currentState.AvailableCount;
    const std::string& color = shown < price.Count ? internalState.NotEnoughColorHtml : internalState.EnoughColorHtml;
    const std::string text = FormatText(countFormat, color, shown, price.Count);
    valueText->SetText(text);
    freeRoot->SetActive(currentState.IsFree);
    costRoot->SetActive(!currentState.IsFree);
    // The free root has its own text and icon, filled only when it is the one shown.
    if (currentState.IsFree) {
        freeValueText->SetText(text);
        freeCurrencyIcon->SetReference(icon);
    }
}

void AdsButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void AdsButtonUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->IsActive =
        currentState.AdsProviderService && currentState.AdsProviderService->IsAdsEnabled() && currentState.IsActive;
    // The visual entry is looked up again only when the ad config changes; other state changes
    // reuse the one stored.
    if (currentState.AdConfigId != internalState.AdConfigId) {
        edit->AdConfigId = currentState.AdConfigId;
        if (currentState.AdsConfigVisualRegistry) {
            edit->AdsConfigVisualEntry = currentState.AdsConfigVisualRegistry->GetOrDefault(currentState.AdConfigId);
        }
    }
    // Starts as a default placement, which stays in use when there is no runtime state or it has
    // no entry for this ad. The three values below then come from that default.
    Model::AdPlacement placement;
    if (currentState.AdsRuntimeState) {
        if (const Model::AdPlacement* found = currentState.AdsRuntimeState->Ads.Find(currentState.AdConfigId)) {
            placement = *found;
        }
    }
    edit->AdPlacementState = placement.State;
    // Every placement state other than Available counts as waiting, and hands the text to OnFrame.
    edit->IsTimerActive = placement.State != Model::AdPlacementState::Available;
    edit->CooldownEndTime = placement.CooldownEndTime;
}

void AdsButtonUIComponent::OnRender() {
    rootObject->SetActive(currentState.IsActive);
    if (!currentState.IsActive) {
        return;
    }
    // Without a runtime state the provider counts as disabled, so the button is drawn inactive
    // rather than loading.
    const Model::AdProviderState provider =
        currentState.AdsRuntimeState ? currentState.AdsRuntimeState->AdProviderState : Model::AdProviderState::Disabled;
    const bool isLoading = provider == Model::AdProviderState::Loading;
    defaultRoot->SetActive(!isLoading);
    loadingRoot->SetActive(isLoading);
    // Both are needed: a placement that is available, and a provider ready to play it.
    const bool isReady = internalState.AdPlacementState == Model::AdPlacementState::Available &&
                         provider == Model::AdProviderState::Ready;
    if (buttonAnimator) {
        buttonAnimator->SetStylePreset(isReady ? activePreset : inactivePreset);
    }
    // While the timer is active OnFrame writes activeText, so rendering must leave it alone or the
    // countdown would be overwritten.
    if (isLoading || internalState.IsTimerActive || !currentState.LocalizationProvider) {
        return;
    }
    if (provider == Model::AdProviderState::Ready) {
        activeText->SetText(currentState.LocalizationProvider->GetLocalizedString(
            internalState.AdsConfigVisualEntry.ActiveTextLocalizationId));
    } else {
        activeText->SetText(currentState.LocalizationProvider->GetLocalizedString(
            internalState.AdsConfigVisualEntry.UnavailableTextLocalizationId));
    }
}

// The countdown changes at most once a second, and stays at 0 until the state changes.
void AdsButtonUIComponent::OnFrame() {
    if (!internalState.IsTimerActive || !currentState.TimeProvider) {
        return;
    }
    // Measured afresh from the end time each frame, so no error builds up as it would by
    // subtracting frame times.
    const double seconds = (internalState.CooldownEndTime - currentState.TimeProvider->Current()).TotalSeconds();
    // Rounded up, so 2.3 seconds left shows 3 and the last part of a second still shows 1. A
    // cooldown already past gives a negative number, which is held at 0.
    const int remaining = std::max(0, TruncateToInt<int>(std::ceil(seconds)));
    if (remaining == internalState.CooldownTime) {
        return;
    }
    // Remembers the second just shown, which is what the comparison above needs to skip the frames
    // in between.
    internalState.CooldownTime = remaining;
    activeText->SetText(UI::TimeUtils::FormatSecondsToString(remaining, currentState.LocalizationProvider, format));
}

// The same two move types that OnRender treats as stackable; a new type of that kind has to be
// added in both places.
bool MoveItemsButtonUIComponent::OnlyTopsUp() const {
    return currentState.MoveType == State::ContainerMoveType::MoveByIdAndSubType ||
           currentState.MoveType == State::ContainerMoveType::MoveByIdOnly;
}

void MoveItemsButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void MoveItemsButtonUIComponent::OnRender() {
    using State::ContainerMoveType;
    const ContainerMoveType type = currentState.MoveType;
    const bool stackable = type == ContainerMoveType::MoveByIdAndSubType || type == ContainerMoveType::MoveByIdOnly;
    if (icon) {
        icon->SetSprite(stackable ? moveStackableIcon : moveAllIcon);
    }
    // Two types have a label of their own and the rest use moveAllId. That includes None, for
    // which the button is also made uninteractable below.
    const Core::UILocalizationId label = type == ContainerMoveType::MoveByIdAndSubType ? moveId
                                         : type == ContainerMoveType::MoveByIdOnly     ? moveSameId
                                                                                       : moveAllId;
    button->SetInteractable(type != ContainerMoveType::None);
    // Without a provider the label keeps the text it has; icon and interactability are still
    // updated.
    if (currentState.LocalizationProvider) {
        labelText->SetText(currentState.LocalizationProvider->GetLocalizedString(label));
    }
}

void SortItemsButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

} // namespace Orvane::Client::Common
