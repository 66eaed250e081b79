#pragma once

#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/final_chest/final_container_open_screen.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_state.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/final_container_events.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/shop/config/ads_registries.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/ads_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::FinalChest {

struct FinalContainerOpenRootCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::AdsState> AdsState;
};

struct FinalContainerOpenRootInternalState {
    bool IsActive = false;
    bool IsAstralTideTarget = false;
    std::int64_t ItemsRevision = 0;
    int LastClickTime = -1000;
    const Rules::ItemInfoVisualEntry* ItemInfoVisualEntry = nullptr;
    Rules::AdsSettingsVisualEntry AdsSettingsVisualEntry;
};

// The final chest's screen: the ways to open it side by side, each with what its reward carries, beside the player's
// keys with their countdown and gems. Its buttons ask the chest's controller to open it.
class FinalContainerOpenRootUIComponent final
    : public UI::RootUIComponent<FinalContainerOpenRootCurrentState, FinalContainerOpenRootInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateBonusPreviews(const Model::OpenableFinalContainer& chest);
    GlobalMap::LocationRankBonus GetSuitableBonus(GlobalMap::LocationRankBonus bonus) const;
    bool IsDoubleClick();
    void OnOpenForEnergyClick();
    void OnOpenForCurrencyClick();
    void OnAdsClick();
    Task<> OnAdSuccessAsync();
    void OnBonusClick(const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& line);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnEnergyKeysClick(const Handle<Canvas::RectTransform>& rect);

    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Model::IAdsProviderService> adsProviderService;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<GlobalMap::LocationRankBonusesProvider> locationRankBonusesProvider;
    Need<Rules::ItemInfoVisualRegistry> itemInfoVisualRegistry;
    Need<Battle::SelfFinalContainer> selfFinalContainer;
    Need<Rules::LocationBonusesPreviewPresetRegistry> locationBonusesPreviewPresetRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::ContainerEnergyConfigRegistry> containerEnergyConfigRegistry;
    Need<Rules::ContainerEnergyConfigGroupRegistry> containerEnergyConfigGroupRegistry;
    Need<Rules::AdsSettingsVisualRegistry> adsSettingsVisualRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::AdsConfigVisualRegistry> adsConfigVisualRegistry;
    Optional<Battle::IBattleNetworkRequestService> battleNetworkRequestService;
    Optional<Model::CurrentLocationData> currentLocationData;
    Optional<Model::OpenableFinalContainer> openableFinalContainer;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> weaponMultiplierIndicatorRoot;
    Handle<SceneObject> ticketMultiplierIndicatorRoot;
    Handle<Canvas::Text> energyCostText;
    Handle<Canvas::Text> currencyCostText;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    Handle<EnergyKeys::EnergyKeysPreviewUIComponent> energyKeysPreview;
    Handle<FinalContainerOpenPreviewUIComponent> defaultOpenPreview;
    Handle<FinalContainerOpenPreviewUIComponent> premiumOpenPreview;
    Handle<FinalContainerOpenPreviewUIComponent> adsOpenPreview;
    std::vector<AstralTideBonusPairs> astralTideBonusesChangeList;
    Handle<Common::AdsButtonUIComponent> adsButton;
    Core::AdConfigId adConfigId;
    Core::UILocalizationId disconnectLocalizationId;
    Ref<GlobalMap::RankBonusVisuals> visuals;
    // The bonuses that the astral tide shows in place of others, by the bonus they replace.
    OrderedMap<Core::LocationBonusId, Core::LocationBonusId> locationBonusesMap;

    ORVANE_FIELDS(locationDataProvider, adsProviderService, globalMapProvider, localizationProvider, timeProvider,
                  locationRankBonusesProvider, itemInfoVisualRegistry, selfFinalContainer,
                  locationBonusesPreviewPresetRegistry, locationRegistry, locationVisualRegistry,
                  containerEnergyConfigRegistry, containerEnergyConfigGroupRegistry, adsSettingsVisualRegistry,
                  itemRegistry, itemVisualRegistry, energyKeysRegistry, rarityProvider, locationBonusRegistry,
                  tierVisualRegistry, rankVisualRegistry, adsConfigVisualRegistry, battleNetworkRequestService,
                  currentLocationData, openableFinalContainer, viewToggler, weaponMultiplierIndicatorRoot,
                  ticketMultiplierIndicatorRoot, energyCostText, currencyCostText, currencyItemContainerComponent,
                  energyKeysPreview, defaultOpenPreview, premiumOpenPreview, adsOpenPreview,
                  astralTideBonusesChangeList, adsButton, adConfigId, disconnectLocalizationId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::FinalChest
