/*
 * Drives the screen where the player chooses how to open the final chest. OnCreate wires the
 * clicks, OnStateChanges works out whether the screen is active and fills the prices, the key and
 * currency counters and the three cards with their bonuses, and OnRender shows or hides the view.
 * A click opens nothing by itself: it sends a request to the group, and the ad button does so
 * after the ad has been watched and the connection checked. The cards need the chest object, so
 * without it the screen stops after noting that it is active.
 */
#include "client/final_chest/final_container_open_root.h"

#include <algorithm>
#include <optional>

#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/client/network/network_utils.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/utilities.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/final_chest/final_container_open_screen.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_state.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/player_location_state_utils.h"
#include "model/locations/astral_tide_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/final_container_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/final_container_utils.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/ads_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::FinalChest {

using GlobalMap::LocationRankBonus;
using Rules::FinalContainerOpenSourceType;

namespace {

// Counted in frames, so the time that it covers depends on the frame rate.
constexpr int DoubleClickFrames = 10;

// The node that holds the location, or, for a later stage of a raid, the node of the stage that leads down to it. The
// walk back is bounded by the number of locations, so a ring of stages in the content ends in no node.
std::optional<Core::GlobalMapNodeId> FindNodeOfStage(const Rules::GlobalMapProvider& globalMap,
                                                     const Rules::LocationRegistry& locations,
                                                     Core::LocationId location) {
    // Example: A leads to B and B to C by stages, and only A lies on the map. From C the first
    // pass finds no node and steps to B, the second steps to A, and the third returns A's node.
    // With three locations there are at most four passes, enough for the longest chain without a
    // repeat.
    for (int steps = 0; steps <= locations.Count(); ++steps) {
        if (const auto node = globalMap.TryGetGlobalMapNodeByLocationId(location)) {
            return node;
        }
        std::optional<Core::LocationId> before;
        for (const auto& [id, entry] : locations) {
            // Other kinds of transition are ignored, because they do not make the next location a
            // part of the same raid.
            if (std::ranges::any_of(entry.Transitions, [&](const Rules::LocationTransitionSpawn& transition) {
                    return transition.TransitionType == Rules::TransitionType::Stage &&
                           transition.NextLocationId == location;
                })) {
                before = id;
                // Where several locations lead to the same stage, the first in the registry's
                // order is followed.
                break;
            }
        }
        // Not on the map and reached by no stage, so there is nothing left to walk back to.
        if (!before) {
            return std::nullopt;
        }
        location = *before;
    }
    return std::nullopt;
}

} // namespace

// Connects the clicks of the child components to this one and builds the lookup from ordinary
// bonuses to their tide counterparts.
void FinalContainerOpenRootUIComponent::OnCreate() {
    // The cards are for keys, currency and an ad, in that order. The premium card asks for
    // currency; the premium opening for keys has no button among these.
    defaultOpenPreview->InitState().OnClick = {this, &FinalContainerOpenRootUIComponent::OnOpenForEnergyClick};
    premiumOpenPreview->InitState().OnClick = {this, &FinalContainerOpenRootUIComponent::OnOpenForCurrencyClick};
    adsOpenPreview->InitState().OnClick = {this, &FinalContainerOpenRootUIComponent::OnAdsClick};
    // A tap on a bonus line does the same on each card, since the handler takes the bonus and its
    // value from the line.
    for (const auto& preview : {defaultOpenPreview, premiumOpenPreview, adsOpenPreview}) {
        preview->InitState().OnBonusClick = {this, &FinalContainerOpenRootUIComponent::OnBonusClick};
    }
    currencyItemContainerComponent->InitState().OnClick = {this, &FinalContainerOpenRootUIComponent::OnCurrencyClick};
    energyKeysPreview->InitState().OnClick = {this, &FinalContainerOpenRootUIComponent::OnEnergyKeysClick};
    for (const AstralTideBonusPairs& pair : astralTideBonusesChangeList) {
        locationBonusesMap.Add(pair.CurrenBonusId, pair.AstralTideBonusId);
    }
}

// Collects what does not change while the screen lives: the visual entries, and one visuals object
// that the three cards share.
void FinalContainerOpenRootUIComponent::OnDefined() {
    internalState.ItemInfoVisualEntry = &itemInfoVisualRegistry->GetSingleton();
    // Passed to ShowAd later, when the ad button is pressed.
    internalState.AdsSettingsVisualEntry = adsSettingsVisualRegistry->GetSingleton();
    ++internalState.ItemsRevision;
    visuals = MakeRef<GlobalMap::RankBonusVisuals>();
    visuals->LocalizationProvider = localizationProvider;
    visuals->RarityProvider = rarityProvider;
    visuals->LocationBonusRegistry = locationBonusRegistry;
    visuals->TierVisualRegistry = tierVisualRegistry;
    visuals->RankVisualRegistry = rankVisualRegistry;
}

// Runs on each change of state, open or closed. The costly part, from the prices down, is done
// only while the screen is active and a chest is defined.
void FinalContainerOpenRootUIComponent::OnStateChanges() {
    const bool active =
        currentState.ScreenState && currentState.ScreenState->ActiveScreen == Rules::ScreenType::FinalContainerOpen;
    // Reacts to the change and not to the state, so the back key and the ad provider hear of each
    // opening and each closing once. The stored value is what OnRender shows the view by.
    if (active != internalState.IsActive) {
        internalState.IsActive = active;
        // Registered on opening and removed on closing; while it is registered, the back key leads
        // to Back.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        adsProviderService->AdWatchingRequest(adConfigId, active);
    }
    // Placed after the block above, so that closing the screen still releases the back key and the
    // ad request.
    if (!active || !openableFinalContainer) {
        return;
    }
    const Rules::FinalContainerPriceParameters& price = openableFinalContainer->Price;
    energyCostText->SetText(std::to_string(price.PriceKeyDefault));
    currencyCostText->SetText(std::to_string(price.PriceCurrencyPremium.Count));
    const Rules::ContainerEnergyConfigEntry* energy = Rules::FinalContainerUtils::TryGetEnergyConfigEntry(
        locationDataProvider->Id, locationDataProvider->Tier, *locationRegistry, *containerEnergyConfigRegistry,
        *containerEnergyConfigGroupRegistry);
    // With no energy entry for this location and tier, the pointer is null and both indicators are
    // hidden.
    weaponMultiplierIndicatorRoot->SetActive(energy && energy->IsPreviewWeaponBonusActive);
    ticketMultiplierIndicatorRoot->SetActive(energy && energy->IsPreviewTicketBonusActive);
    UpdateComponent(energyKeysPreview, {.EnergyState = currentState.EnergyState,
                                        .ScreenState = currentState.ScreenState,
                                        .PlayerTimeState = currentState.PlayerTimeState,
                                        .EnergyKeysRegistry = energyKeysRegistry,
                                        .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                        .LocalizationProvider = localizationProvider});
    {
        const auto edit = UpdateComponent(currencyItemContainerComponent);
        edit->Currency = currentState.CurrencyState;
        const Core::ItemId currency = price.PriceCurrencyPremium.Id;
        // The list is replaced only when it is not already this one currency, which spares the
        // component a change on every update.
        if (edit->Ids.Elements().size() != 1 || edit->Ids.Elements()[0] != currency) {
            edit->Ids.SetData(std::vector<Core::ItemId>{currency});
        }
        edit->ItemVisualRegistry = itemVisualRegistry;
    }
    UpdateBonusPreviews(*openableFinalContainer);
}

// Each way to open lists the bonuses of its own preset list, worth as much more as its reward is richer. A raid's later
// stage lies on no node of the map but belongs to the node of its first stage; its bonuses are its own location's.
void FinalContainerOpenRootUIComponent::UpdateBonusPreviews(const Model::OpenableFinalContainer& chest) {
    const Core::LocationId locationId = locationDataProvider->Id;
    // The node itself is not used, just the fact that one exists. Without it the method logs and
    // returns before the cards get new data.
    if (!FindNodeOfStage(*globalMapProvider, *locationRegistry, locationId)) {
        Log::Error("Could not find {0} for {1}", Core::GlobalMapNodeId(), locationId);
        return;
    }
    const std::uint8_t tier = locationDataProvider->Tier;
    // The rank that the match was made with; a battle entered by a farm, hub or solo entry carries none (0), and
    // there the chest is drawn at the rank of the player's own node.
    const std::uint16_t rank =
        locationDataProvider->LocationRank != 0 ? locationDataProvider->LocationRank : locationDataProvider->Rank;
    // One reference time is used for the tide, with a default location state standing in while the
    // snapshot is empty.
    const DateTime referenceTime = Model::PlayerLocationStateUtils::GetModifierReferenceTime(
        currentState.PlayerLocationState ? *currentState.PlayerLocationState : State::PlayerLocationState(),
        *timeProvider);
    const bool isAstralTideTarget = currentState.AstralTideState &&
                                    Rules::AstralTideProviderExtensions::IsAstralTideTarget(
                                        currentState.AstralTideState->Seasons, referenceTime, locationId, tier, rank);
    // Has to be set before the bonuses lambda runs, because GetSuitableBonus reads it from
    // internalState.
    internalState.IsAstralTideTarget = isAstralTideTarget;
    const Rules::TierToDescription* description = locationVisualRegistry->Get(locationId).GetDescriptionByTier(tier);
    // A tier without a description looks up the preset with a default id, so the registry is asked
    // in either case.
    const Rules::LocationBonusesPreviewPresetEntry& preset = locationBonusesPreviewPresetRegistry->Get(
        description ? description->BonusesPreviewPresetId : Core::LocationBonusPreviewPresetId());
    const auto bonuses = [&](const std::vector<Core::LocationBonusId>& list, float factor) {
        std::vector<LocationRankBonus> shown;
        for (const LocationRankBonus& bonus :
             locationRankBonusesProvider->GetLocationBonuses(locationId, tier, rank, list)) {
            // A bonus worth nothing at this rank is left out, so the card has no empty line for
            // it.
            if (bonus.Value == 0) {
                continue;
            }
            // Built as a copy with the mapped id; the value is that of the original bonus, which
            // the factor then multiplies.
            LocationRankBonus suitable{.BonusId = GetSuitableBonus(bonus.BonusId), .Value = bonus.Value};
            suitable.Value *= factor;
            shown.push_back(suitable);
        }
        return BonusList(std::move(shown));
    };
    const auto update = [&](const Handle<FinalContainerOpenPreviewUIComponent>& preview,
                            FinalContainerOpenSourceType source, BonusList list) {
        // IsActive follows the chest's price, so a card is on only for a way that the chest
        // offers. It is the same test that the controller makes before it opens.
        UpdateComponent(preview, {.IsActive = chest.Price.IsAvailable(source),
                                  .IsAstralTideActive = isAstralTideTarget,
                                  .Revision = static_cast<std::uint64_t>(internalState.ItemsRevision),
                                  .LocationRankBonuses = std::move(list),
                                  .LocationRankBonusesProvider = locationRankBonusesProvider,
                                  .Visuals = visuals});
    };
    update(defaultOpenPreview, FinalContainerOpenSourceType::KeysDefault,
           bonuses(preset.FinalContainerEnergyBonusPreview, 1));
    // A bonus of value 10 shows as 10 on the card for keys, as 30 on this one, or 20 while the
    // tide reaches the location, and as 20 on the card for an ad.
    update(premiumOpenPreview, FinalContainerOpenSourceType::CurrencyPremium,
           bonuses(preset.FinalContainerBonusPreview, isAstralTideTarget ? 2.0f : 3.0f));
    update(adsOpenPreview, FinalContainerOpenSourceType::Ads, bonuses(preset.FinalContainerAdsBonusPreview, 2));
    // The button is kept active here; whether the chest can be opened for an ad is shown by the
    // card's own IsActive above.
    UpdateComponent(adsButton, {.IsActive = true,
                                .AdConfigId = adConfigId,
                                .AdsState = currentState.AdsState,
                                .AdsRuntimeState = currentState.AdsRuntimeState,
                                .LocalizationProvider = localizationProvider,
                                .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                .AdsProviderService = adsProviderService,
                                .AdsConfigVisualRegistry = adsConfigVisualRegistry});
}

// While the astral tide reaches the location, some bonuses show as their tide counterparts.
Core::LocationBonusId FinalContainerOpenRootUIComponent::GetSuitableBonus(Core::LocationBonusId bonusId) const {
    if (internalState.IsAstralTideTarget) {
        // A bonus without an entry in the map keeps its own id, so the list of pairs need not
        // cover every bonus.
        if (const Core::LocationBonusId* mapped = locationBonusesMap.Find(bonusId)) {
            return *mapped;
        }
    }
    return bonusId;
}

void FinalContainerOpenRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// A tap within ten frames of the last tap on any of the three buttons is dropped, and starts the wait again.
bool FinalContainerOpenRootUIComponent::IsDoubleClick() {
    const int frame = static_cast<int>(Clock::FrameCount());
    // Taps at frames 100, 105, 112 and 122: the first counts, 105 is 5 frames later and is
    // dropped, 112 is 7 after 105 and is dropped too, and 122 is 10 after 112 and counts.
    const bool isDouble = frame - internalState.LastClickTime < DoubleClickFrames;
    internalState.LastClickTime = frame;
    return isDouble;
}

void FinalContainerOpenRootUIComponent::OnOpenForEnergyClick() {
    if (!IsDoubleClick()) {
        // False asks for the default opening, the one whose price in keys this screen shows.
        Send(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    }
}

void FinalContainerOpenRootUIComponent::OnOpenForCurrencyClick() {
    if (!IsDoubleClick()) {
        Send(Model::OpenFinalContainerForCurrencyRequest::Instance());
    }
}

void FinalContainerOpenRootUIComponent::OnAdsClick() {
    // The tap is tested first, so it starts the wait even when there is no ad state to work with.
    if (IsDoubleClick() || !currentState.AdsRuntimeState) {
        return;
    }
    // The request to open the chest is sent from the success callback, so an ad that does not
    // succeed leaves the chest as it was.
    Common::AdsUtils::ShowAd(*store, *currentState.AdsRuntimeState, adConfigId, {this, [this] { OnAdSuccessAsync(); }},
                             *adsProviderService, internalState.AdsSettingsVisualEntry, localizationProvider);
}

// An ad's reward needs the room, where there is one: without the connection the chest stays closed.
Task<> FinalContainerOpenRootUIComponent::OnAdSuccessAsync() {
    // Keeps the loading notice up while the connection is checked.
    UI::LoadingNotificationScope loading(store);
    // Both the location data and the network service may be absent; the check then gets a default
    // id or a null service.
    const Core::LocationId locationId = currentLocationData ? currentLocationData->Id : Core::LocationId();
    const Ref<Battle::IBattleNetworkRequestService> network =
        battleNetworkRequestService ? Ref<Battle::IBattleNetworkRequestService>(battleNetworkRequestService) : nullptr;
    const bool isConnected = co_await Battle::NetworkUtils::CheckConnectionAsync(
        *locationRegistry, locationId, network, *store->Get<Model::PlayerInGameState>(), TimeSpan());
    // Closed by hand before the coroutine ends: the controller gives up on an ad request while a
    // loading notice is active, so sending with this one open would lose the reward.
    loading.Dispose();
    if (!isConnected) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Bot,
                        .Message = localizationProvider->GetLocalizedString(disconnectLocalizationId)}});
        co_return;
    }
    Send(Model::OpenFinalContainerForAdRequest::Instance());
}

// The bonus's own tooltip, at the worth that its line shows on this card.
void FinalContainerOpenRootUIComponent::OnBonusClick(const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& line) {
    Tooltips::ClientInfoTooltipUtils::ShowLocationBonusInfo(*store, line.Bonus().BonusId, line.Bonus().Value,
                                                            line.RootRect());
}

void FinalContainerOpenRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // The item gives both the currency and the amount that the popup is opened with.
    const State::Item item = target.GetItem();
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {.Id = item.Id, .Count = item.Count},
                                                EnumToString(Rules::ScreenType::FinalContainerOpen));
}

void FinalContainerOpenRootUIComponent::OnEnergyKeysClick(const Handle<Canvas::RectTransform>& rect) {
    Tooltips::ClientInfoTooltipUtils::ShowEnergyKeysInfo(*store, *rect);
}

// Clears the active screen in the store and leaves the rest to OnStateChanges, which sees the
// change, releases the back key and marks the view as closed.
void FinalContainerOpenRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

} // namespace Orvane::Client::FinalChest
