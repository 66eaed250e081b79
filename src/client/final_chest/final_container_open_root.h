/*
 * Lays out the state, dependencies and handlers of the screen that opens the final chest.
 * Snapshots bring in the changing game state, injected registries and providers supply
 * configuration, and handles reach the widgets. Three of those handles share one preview type,
 * whose state takes a bonus list and click callbacks; the click methods here have signatures that
 * fit such callbacks. Foreign types are mostly just named, so code that looks inside them needs
 * their own headers too.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/shop/config/ads_registries.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

// The screen holds its widgets, registries and services by declared classes; its source file and the module that
// describes it know them in full.
namespace Orvane::Battle {
class IBattleNetworkRequestService;
class SelfFinalContainer;
} // namespace Orvane::Battle

namespace Orvane::Model {
class IAdsProviderService;
class ILocationDataProvider;
class CurrentLocationData;
class OpenableFinalContainer;
struct AdsRuntimeState;
struct AstralTideState;
} // namespace Orvane::Model

namespace Orvane::State {
struct EnergyState;
struct AdsState;
struct PlayerTimeState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ItemInfoVisualEntry;
struct ItemInfoVisualRegistry;
struct ContainerEnergyConfigRegistry;
struct ContainerEnergyConfigGroupRegistry;
struct EnergyKeysRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::EnergyKeys {
class EnergyKeysPreviewUIComponent;
} // namespace Orvane::Client::EnergyKeys

namespace Orvane::Client::GlobalMap {
class GlobalMapNodeRankBonusTooltipUIComponent;
class LocationRankBonusesProvider;
struct RankBonusVisuals;
} // namespace Orvane::Client::GlobalMap

namespace Orvane::Client::FinalChest {

class FinalContainerOpenPreviewUIComponent;

// A bonus that the astral tide shows in place of another.
struct AstralTideBonusPairs {
    // The bonus to be replaced comes first and its substitute second: a pair of A and B means that
    // B is shown where A would be. Both have the same type, so swapped values would still compile.
    Core::LocationBonusId CurrenBonusId;
    Core::LocationBonusId AstralTideBonusId;

    ORVANE_FIELDS(CurrenBonusId, AstralTideBonusId)
};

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
    // Starts below zero so that the first click lies well after it: a click at time 5 is 1005
    // later, where a start of 0 would make it only 5.
    int LastClickTime = -1000;
    // Null until an entry is found, so check it before reading. The pointer owns nothing, and the
    // entry must outlive its use here.
    const Rules::ItemInfoVisualEntry* ItemInfoVisualEntry = nullptr;
    // Held by value, unlike the entry above, which is why this header includes ads_registries.h in
    // full instead of naming the type.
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
    // Takes a reference, so it cannot be told that there is no chest. The caller must find
    // openableFinalContainer filled before it passes the chest on.
    void UpdateBonusPreviews(const Model::OpenableFinalContainer& chest);
    Core::LocationBonusId GetSuitableBonus(Core::LocationBonusId bonusId) const;
    // Not const, so asking may change the component. Ask once per click and keep the answer.
    bool IsDoubleClick();
    void OnOpenForEnergyClick();
    void OnOpenForCurrencyClick();
    void OnAdsClick();
    // Returns a task, so its work may go on after the caller has moved on. After a wait, read the
    // state and the Optional members again, since they may have changed.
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
    // These three may be absent while the screen exists, unlike the Need members above, so each
    // use has to allow for an empty one.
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
    // The configured form of the substitutions, listed among the fields below. A list can hold the
    // same CurrenBonusId twice, while locationBonusesMap keeps one substitute for a key, so each
    // replaced bonus should appear in one pair.
    std::vector<AstralTideBonusPairs> astralTideBonusesChangeList;
    Handle<Common::AdsButtonUIComponent> adsButton;
    Core::AdConfigId adConfigId;
    Core::UILocalizationId disconnectLocalizationId;
    // The previews' state takes a Ref of this same type, so one set of visuals can serve the lines
    // of every card.
    Ref<GlobalMap::RankBonusVisuals> visuals;
    // The bonuses that the astral tide shows in place of others, by the bonus they replace.
    OrderedMap<Core::LocationBonusId, Core::LocationBonusId> locationBonusesMap;

    // Leaves out visuals and locationBonusesMap, which the component has to fill by itself. A new
    // member that is to be supplied from outside must be added to this list as well as declared.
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
