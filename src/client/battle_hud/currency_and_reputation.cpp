/*
 * Decides when the HUD shows a fraction's reputation and the currencies, and feeds the widgets
 * that draw them. OnStateChanges turns the location type, the open screen and the PvP mode into
 * two flags and updates the child components that those flags switch on. OnRender then only
 * applies visibility, from the flags and the currency ids that OnStateChanges left behind.
 */
#include "client/battle_hud/currency_and_reputation.h"

#include <algorithm>

#include "model/flow/player_location_state_utils.h"
#include "platform/base/types/type_of.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Client::HUD {

// Goes from the location to its node on the global map, and from the node to the fraction that the
// node carries.
Core::FractionId CurrencyAndReputationRootUIComponent::LocationFraction(Core::LocationId location) const {
    return globalMapNodeRegistry->Get(globalMapProvider->GetGlobalMapNodeByLocationId(location)).Fraction;
}

// A new revision only when the ids differ, so that the list re-renders only then.
void CurrencyAndReputationRootUIComponent::KeepIds(UI::EquatableList<Core::ItemId>& kept,
                                                   const std::vector<Core::ItemId>& ids) {
    if (!std::ranges::equal(kept.Elements(), ids)) {
        kept.SetData(ids);
    }
}

void CurrencyAndReputationRootUIComponent::OnStateChanges() {
    const Core::LocationId location = Model::GetCurrentLocation(currentState.PlayerLocationState);
    const Rules::LocationType type = locationRegistry->Get(location).LocationType;
    const Relay::NetworkObjectId player =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    const bool isPvP = currentState.UnitStates && currentState.UnitStates->GetOrDefault(player).IsPvPModeActive;
    // A missing ScreenState counts as no open screen.
    const bool noScreen =
        !currentState.ScreenState || currentState.ScreenState->ActiveScreen == Rules::ScreenType::None;
    const bool isCapital = type == Rules::LocationType::Capital;
    // In a capital both flags can be set, in a home only the currencies; PvP mode or an open
    // screen clears both.
    internalState.IsFractionActive = noScreen && isCapital && !isPvP;
    internalState.AreCurrenciesActive = noScreen && (isCapital || type == Rules::LocationType::Home) && !isPvP;
    // The lookup throws for a location without a node, so it runs only when a flag needs the
    // fraction.
    const Core::FractionId fraction = internalState.IsFractionActive || internalState.AreCurrenciesActive
                                          ? LocationFraction(location)
                                          : Core::FractionId();
    if (internalState.IsFractionActive) {
        const int level = currentState.DiariesState ? Rules::DiariesStateAvailabilityUtils::GetReputationLevel(
                                                          *currentState.DiariesState, fraction, *diaryRegistry)
                                                    : 0;
        UpdateComponent(reputationComponent, {.FractionId = fraction,
                                              .Level = level,
                                              .IsEnoughReputation = true,
                                              .FractionVisualRegistry = fractionVisualRegistry});
    }
    // The currency lists and widgets keep their last content here; OnRender hides them by the same
    // flag.
    if (!internalState.AreCurrenciesActive) {
        return;
    }
    // A fraction with no visual entry, or with a default currency id, gives an empty list rather
    // than an error.
    const Battle::FractionVisualEntry* visual = fractionVisualRegistry->TryGet(fraction);
    std::vector<Core::ItemId> fractionCurrency;
    if (visual && visual->Currency != Core::ItemId()) {
        fractionCurrency.push_back(visual->Currency);
    }
    // Both lists are settled before they go into the widgets' properties. Going from a fraction
    // with one currency to a fraction with none compares one id with an empty list and stores the
    // empty one.
    KeepIds(fractionCurrencyIds, fractionCurrency);
    KeepIds(hardCurrencyIds, hardCurrencies);
    UpdateComponent(
        fractionCurrencyComponent,
        {.Currency = currentState.CurrencyState, .Ids = fractionCurrencyIds, .ItemVisualRegistry = itemVisualRegistry});
    UpdateComponent(
        hardCurrencyComponent,
        {.Currency = currentState.CurrencyState, .Ids = hardCurrencyIds, .ItemVisualRegistry = itemVisualRegistry});
}

void CurrencyAndReputationRootUIComponent::OnRender() {
    reputationToggler->SetVisible(internalState.IsFractionActive);
    // A fraction without a currency of its own leaves no empty place in the row.
    fractionCurrencyToggler->SetVisible(internalState.AreCurrenciesActive && !fractionCurrencyIds.Elements().empty());
    hardCurrencyToggler->SetVisible(internalState.AreCurrenciesActive);
}

} // namespace Orvane::Client::HUD

ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::CurrencyAndReputationRootUIComponent)
