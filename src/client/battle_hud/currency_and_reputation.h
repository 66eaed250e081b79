/*
 * Declares the root component for reputation and currencies together with the state it works on.
 * Snapshots of shared state come in through the current state, the visibility decisions are kept
 * in the internal state, and the injected registries translate the location into a fraction and
 * its currency. Each of the three child widgets is paired with a toggler, so that it can be hidden
 * without being updated.
 */
#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/common/fraction_reputation.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/location_registry.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::HUD {

// ScreenState, UnitStates, PlayerInGameState and DiariesState are tested for presence before they
// are read. PlayerLocationState and CurrencyState are handed on without a test here.
struct CurrencyAndReputationCurrentState {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::CurrencyState> CurrencyState;
};

// IsFractionActive implies AreCurrenciesActive: a capital can set both, a home only the second.
// OnStateChanges relies on this when it skips the currency part after looking at the second flag
// alone.
struct CurrencyAndReputationInternalState {
    bool IsFractionActive = false;
    bool AreCurrenciesActive = false;
};

// In a capital or a home, while no screen is open and the player is not in PvP mode: the player's reputation with the
// capital's fraction (capitals only) and the fraction's and the hard currencies.
class CurrencyAndReputationRootUIComponent final
    : public UI::RootUIComponent<CurrencyAndReputationCurrentState, CurrencyAndReputationInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    // Throws for a capital or home that no node of the global map holds.
    Core::FractionId LocationFraction(Core::LocationId location) const;
    // Static because it works only on the list passed in; one helper serves both the fraction's
    // and the hard currencies.
    static void KeepIds(UI::EquatableList<Core::ItemId>& kept, const std::vector<Core::ItemId>& ids);

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> globalMapNodeVisualRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Handle<UI::ViewToggler> reputationToggler;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationComponent;
    Handle<UI::ViewToggler> fractionCurrencyToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> fractionCurrencyComponent;
    Handle<UI::ViewToggler> hardCurrencyToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> hardCurrencyComponent;
    // What the hard currency list shows.
    std::vector<Core::ItemId> hardCurrencies;
    // These two lists are working copies that OnStateChanges fills, which is why they are absent
    // from ORVANE_FIELDS, unlike hardCurrencies, their source for the hard currencies.
    UI::EquatableList<Core::ItemId> fractionCurrencyIds;
    UI::EquatableList<Core::ItemId> hardCurrencyIds;

    ORVANE_FIELDS(globalMapProvider, globalMapNodeRegistry, globalMapNodeVisualRegistry, locationRegistry,
                  diaryRegistry, fractionVisualRegistry, localizationProvider, itemRegistry, itemVisualRegistry,
                  reputationToggler, reputationComponent, fractionCurrencyToggler, fractionCurrencyComponent,
                  hardCurrencyToggler, hardCurrencyComponent, hardCurrencies)
};

} // namespace Orvane::Client::HUD

// Pairs with ORVANE_DESCRIBE_HERE at the end of the source file; the type named in both has to be
// the same.
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::CurrencyAndReputationRootUIComponent)
