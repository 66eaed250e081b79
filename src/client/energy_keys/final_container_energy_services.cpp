/*
 * Opens the final chest in two ways behind one interface. The stub does the work locally: it looks
 * up the price, refuses a chest already opened, draws the rewards, takes the payment and records
 * the chest, in that order. The client service sends the request to the backend, mostly inside a
 * transaction that names the states to update. Both answer with an OpenResult whose Error is None
 * on success, so callers need not know which one they hold.
 */
#include "client/energy_keys/final_container_energy_services.h"

#include "client/energy_keys/energy_keys_utils.h"
#include "model/flow/player_location_state_utils.h"
#include "platform/base/log.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "rules/locations/final_container_utils.h"
#include "services/contracts/meta.keys.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/locations_state.h"

namespace Orvane::Client::EnergyKeys {

using Rules::FinalContainerGenerator;
using Rules::FinalContainerOpenError;
using Rules::FinalContainerOpenSourceType;
using Rules::OpenResult;
using Rules::FinalContainerUtils::IsChestStored;
using Rules::FinalContainerUtils::StoredChestContainerId;

Task<OpenResult> StubFinalContainerEnergyService::OpenDefaultAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                   std::uint16_t rank) {
    // The draw is passed as a member pointer and the source decides which key price is taken, so
    // both openings for keys share one path.
    co_return OpenForKeys(locationId, tier, rank, &FinalContainerGenerator::GenerateRewards,
                          FinalContainerOpenSourceType::KeysDefault);
}

Task<OpenResult> StubFinalContainerEnergyService::OpenPremiumWithKeysAsync(Core::LocationId locationId,
                                                                           std::uint8_t tier, std::uint16_t rank) {
    co_return OpenForKeys(locationId, tier, rank, &FinalContainerGenerator::GeneratePremiumRewards,
                          FinalContainerOpenSourceType::KeysPremium);
}

Task<OpenResult> StubFinalContainerEnergyService::OpenPremiumAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                   std::uint16_t rank) {
    const std::optional<Rules::FinalContainerPriceParameters> price = TryGetPrice(locationId, tier, rank);
    // No price for this location, tier and rank is reported as having no rewards, before the chest
    // or the generator is looked at.
    if (!price) {
        co_return FinalContainerOpenError::NoRewards;
    }
    if (WasOpened(locationId)) {
        co_return FinalContainerOpenError::AlreadyOpened;
    }
    // Drawn before the payment, so a failed draw costs no currency.
    OpenResult rewards = finalContainerGenerator->GeneratePremiumRewards(RewardAttributes(locationId, tier, rank));
    if (rewards.Error != FinalContainerOpenError::None) {
        co_return rewards.Error;
    }
    // Kept apart from the rewards because TrySpendPrice overwrites its result; a refusal thus
    // returns the error and the missing price without the drawn items.
    OpenResult spend;
    if (!TrySpendPrice(FinalContainerOpenSourceType::CurrencyPremium, *price, spend)) {
        co_return spend;
    }
    rewards.EnergyKeysCost = 0;
    rewards.SpendPrice = price->PriceCurrencyPremium;
    // The chest is recorded as opened but without items; the rewards reach the caller through the
    // result only.
    StoreInTheChest(locationId, rewards, false);
    co_return rewards;
}

Task<OpenResult> StubFinalContainerEnergyService::OpenWithAdsAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                   std::uint16_t rank) {
    // Nothing is charged for an ad; the price is looked up only to learn whether this chest has
    // one at all.
    if (!TryGetPrice(locationId, tier, rank)) {
        co_return FinalContainerOpenError::NoRewards;
    }
    if (WasOpened(locationId)) {
        co_return FinalContainerOpenError::AlreadyOpened;
    }
    OpenResult rewards = finalContainerGenerator->GenerateAdsRewards(RewardAttributes(locationId, tier, rank));
    if (rewards.Error == FinalContainerOpenError::None) {
        // Recorded only after a successful draw, so a failed one leaves the chest free for another
        // try.
        StoreInTheChest(locationId, rewards, true);
    }
    co_return rewards;
}

// The rewards are drawn before anything is spent, so that a location without a generator costs nothing.
OpenResult StubFinalContainerEnergyService::OpenForKeys(Core::LocationId locationId, std::uint8_t tier,
                                                        std::uint16_t rank, Generate generate,
                                                        FinalContainerOpenSourceType source) {
    const std::optional<Rules::FinalContainerPriceParameters> price = TryGetPrice(locationId, tier, rank);
    if (!price) {
        return FinalContainerOpenError::NoRewards;
    }
    if (WasOpened(locationId)) {
        return FinalContainerOpenError::AlreadyOpened;
    }
    // Default arguments are not available through a member pointer, so the last two are written
    // out.
    OpenResult rewards = ((*finalContainerGenerator).*generate)(RewardAttributes(locationId, tier, rank), 0, nullptr);
    if (rewards.Error != FinalContainerOpenError::None) {
        return rewards.Error;
    }
    OpenResult spend;
    if (!TrySpendPrice(source, *price, spend)) {
        return spend;
    }
    // Set after the draw, so the result reports the price that was really taken, whatever the
    // generator left there.
    rewards.EnergyKeysCost =
        source == FinalContainerOpenSourceType::KeysDefault ? price->PriceKeyDefault : price->PriceKeyPremium;
    rewards.SpendPrice = {};
    // Only the default draw puts its rewards into the chest; the premium one leaves it empty.
    StoreInTheChest(locationId, rewards, source == FinalContainerOpenSourceType::KeysDefault);
    return rewards;
}

bool StubFinalContainerEnergyService::WasOpened(Core::LocationId locationId) const {
    // Where the chest is not stored there is no record to consult, so it never counts as opened
    // and may be opened again.
    if (!IsChestStored(*locationRegistry, locationId)) {
        return false;
    }
    const Ref<State::LocationsState> locations = store->Get<State::LocationsState>();
    // A missing locations state or a location without a record both mean not opened.
    const State::LocationState* record = locations ? locations->Locations.Find(locationId) : nullptr;
    return record && record->OpenedContainers.Contains(StoredChestContainerId);
}

// The rewards lie in the chest sorted as the box screen shows them; a draw that goes to the storage opens it empty.
void StubFinalContainerEnergyService::StoreInTheChest(Core::LocationId locationId, OpenResult& result,
                                                      bool withTheRewards) {
    if (!IsChestStored(*locationRegistry, locationId)) {
        return;
    }
    State::SlotList items;
    if (withTheRewards) {
        // Sorts the result itself, not a copy, so the caller gets the rewards in the same order as
        // the chest holds them.
        itemComparer->SortItems(result.Rewards, false);
        items.assign(result.Rewards.begin(), result.Rewards.end());
    }
    // The container is created first and then opened, both in one dispatch. For a draw without
    // stored rewards the item list is simply empty.
    store->Dispatch(
        State::LocationContainerStateChangedEvent{.LocationId = locationId,
                                                  .ContainerId = StoredChestContainerId,
                                                  .ContainerEvent = State::ContainerCreatedEvent{.Items = items}},
        State::LocationContainerOpenedEvent{.LocationId = locationId, .ContainerId = StoredChestContainerId});
    result.ChestStored = true;
}

bool StubFinalContainerEnergyService::TrySpendPrice(FinalContainerOpenSourceType source,
                                                    const Rules::FinalContainerPriceParameters& price,
                                                    OpenResult& result) {
    // Clears whatever the caller passed in, so after a successful spend the result holds only
    // defaults.
    result = OpenResult();
    switch (source) {
    case FinalContainerOpenSourceType::KeysDefault:
    case FinalContainerOpenSourceType::KeysPremium: {
        const int keys =
            source == FinalContainerOpenSourceType::KeysDefault ? price.PriceKeyDefault : price.PriceKeyPremium;
        // Checks and takes in one step; on false no key has been taken.
        if (TryWithdrawKeys(keys)) {
            return true;
        }
        result.Error = FinalContainerOpenError::NotEnoughResources;
        // Tells the caller the full price, not the shortfall: with 2 keys against a price of 5 it
        // is 5.
        result.EnergyKeysCost = keys;
        return false;
    }
    case FinalContainerOpenSourceType::CurrencyPremium:
        // The check has to come first, as nothing after SpendCurrency looks at whether the spend
        // succeeded.
        if (Rules::IsEnoughCurrency(*store->Get<State::CurrencyState>(), price.PriceCurrencyPremium)) {
            Rules::SpendCurrency(*store, price.PriceCurrencyPremium);
            return true;
        }
        result.Error = FinalContainerOpenError::NotEnoughResources;
        result.SpendPrice = price.PriceCurrencyPremium;
        return false;
    case FinalContainerOpenSourceType::Ads:
        return true;
    default:
        return false;
    }
}

// The keys regained so far are folded into the stored count, and the part of an interval already run still counts.
bool StubFinalContainerEnergyService::TryWithdrawKeys(int price) {
    // One snapshot serves the total, the restore time and the delta, so the three agree with each
    // other.
    const Snapshot<State::EnergyState> energy = store->GetSnapshot<State::EnergyState>();
    const int total = EnergyKeysUtils::GetTotalKeys(energy, *timeProvider, *energyKeysRegistry);
    if (total < price) {
        return false;
    }
    // Worked out from the state before the withdrawal, so it must precede the dispatch, which
    // changes the keys and the restore time.
    const DateTime restore = EnergyKeysUtils::CalculateRestoreTime(energy, *timeProvider, *energyKeysRegistry);
    // The delta is relative to the stored count, not to the total. With 2 keys stored, 5 in total
    // and a price of 4 it is 5 - 4 - 2 = -1, which leaves 1. With 1 stored, 5 in total and a price
    // of 2 it is +2: the stored count rises although keys were spent. Without the new restore time
    // the regained keys would be counted twice.
    store->Dispatch(State::EnergyKeysChangedEvent{.Delta = total - price - energy->Keys},
                    State::EnergyLastRestoreTimeChangedEvent{.Value = restore});
    return true;
}

std::optional<Rules::FinalContainerPriceParameters>
StubFinalContainerEnergyService::TryGetPrice(Core::LocationId locationId, std::uint8_t tier, std::uint16_t rank) {
    // Priced at the present moment, so the same chest may cost something else later; an empty
    // optional makes the openings answer NoRewards.
    return priceProvider->TryGetFinalContainerPrice(
        {.LocationId = locationId, .LocationTier = tier, .LocationRank = rank, .RequestTime = timeProvider->Current()});
}

Rules::LocationModifierAttributes
StubFinalContainerEnergyService::RewardAttributes(Core::LocationId locationId, std::uint8_t tier, std::uint16_t rank) {
    // Unlike the price, the rewards use the modifier reference time derived from the player's
    // location state, so the two need not be evaluated for the same moment.
    return {.LocationId = locationId,
            .LocationTier = tier,
            .LocationRank = rank,
            .RequestTime = Model::PlayerLocationStateUtils::GetModifierReferenceTime(
                *store->Get<State::PlayerLocationState>(), *timeProvider)};
}

Task<OpenResult> ClientFinalContainerEnergyService::OpenDefaultAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                     std::uint16_t rank) {
    // Only the keys are listed, since this opening puts nothing into the storage; InTransaction
    // adds the locations where the chest is stored.
    return InTransaction(Method::OpenDefault, locationId, tier, rank, Services::StateTypes<State::EnergyState>());
}

Task<OpenResult> ClientFinalContainerEnergyService::OpenPremiumWithKeysAsync(Core::LocationId locationId,
                                                                             std::uint8_t tier, std::uint16_t rank) {
    // The storage is listed too, because the backend puts premium rewards there together with
    // taking the price.
    return InTransaction(Method::OpenPremiumWithKeys, locationId, tier, rank,
                         Services::StateTypes<State::EnergyState, State::PlayerStorageState>());
}

Task<OpenResult> ClientFinalContainerEnergyService::OpenPremiumAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                     std::uint16_t rank) {
    // Paid in currency, so the currency state takes the place of the energy state.
    return InTransaction(Method::OpenPremium, locationId, tier, rank,
                         Services::StateTypes<State::CurrencyState, State::PlayerStorageState>());
}

// An ad's reward takes nothing from the player, so it needs a transaction only where it fills the stored chest.
Task<OpenResult> ClientFinalContainerEnergyService::OpenWithAdsAsync(Core::LocationId locationId, std::uint8_t tier,
                                                                     std::uint16_t rank) {
    if (IsChestStored(*locationRegistry, locationId)) {
        // The list starts empty and InTransaction adds the locations state, the only one that this
        // opening updates.
        return InTransaction(Method::OpenWithAds, locationId, tier, rank, {});
    }
    return RequestAsync(Method::OpenWithAds, locationId, tier, rank);
}

Task<OpenResult> ClientFinalContainerEnergyService::InTransaction(Method method, Core::LocationId locationId,
                                                                  std::uint8_t tier, std::uint16_t rank,
                                                                  std::vector<Type> statesToUpdate) {
    // Where the chest lies in the location's stored record, the backend fills it with the price.
    if (IsChestStored(*locationRegistry, locationId)) {
        statesToUpdate.push_back(StateTypeOf<State::LocationsState>());
    }
    // The request is a callable for the orchestrator to run, and it captures its arguments by
    // value because it may outlive this call. The predicate counts a reply that carries an error
    // as a failure, even though the call itself went through.
    return transactionOrchestrator->ProcessTransactionAsync<OpenResult>(
        {this, [this, method, locationId, tier, rank] { return RequestAsync(method, locationId, tier, rank); }},
        [](const OpenResult& result) { return result.Error == FinalContainerOpenError::None; },
        std::move(statesToUpdate));
}

Task<OpenResult> ClientFinalContainerEnergyService::RequestAsync(Method method, Core::LocationId locationId,
                                                                 std::uint8_t tier, std::uint16_t rank) {
    namespace Wire = meta::goodspack::public_;
    using Service = Wire::FinalContainerEnergyPublicService;
    // The calls and the conversion of the reply both lie inside the try, so a failure in either
    // becomes an error result that the transaction's predicate can judge.
    try {
        Wire::FinalContainerOpenRequest request;
        request.set_locationid(locationId.Value);
        request.set_tier(tier);
        request.set_rank(rank);
        Wire::FinalContainerOpenResponse response;
        // Each Method has its case and there is no default: a new value without one would leave
        // the response empty, and it would be read below as the backend's answer.
        switch (method) {
        case Method::OpenDefault:
            response = co_await connector->Call(Service::OpenDefault, request);
            break;
        case Method::OpenPremiumWithKeys:
            response = co_await connector->Call(Service::OpenPremiumWithKeys, request);
            break;
        case Method::OpenPremium:
            response = co_await connector->Call(Service::OpenPremium, request);
            break;
        case Method::OpenWithAds:
            response = co_await connector->Call(Service::OpenWithAds, request);
            break;
        }
        OpenResult result;
        // A plain cast of the number, so the values of FinalContainerOpenError must stay equal to
        // the backend's codes.
        result.Error = static_cast<FinalContainerOpenError>(response.errorcode());
        for (const auto& item : response.newitems()) {
            result.Rewards.push_back(Services::Converter::Convert(item));
        }
        // Cost and price are copied whatever the error is, so a refusal can still carry them.
        result.EnergyKeysCost = response.keyscost();
        result.SpendPrice = Services::Converter::Convert(response.spendprice());
        // The backend puts what it gives for a premium opening into the storage with the price it takes.
        result.RewardsStored = result.Error == FinalContainerOpenError::None &&
                               (method == Method::OpenPremium || method == Method::OpenPremiumWithKeys);
        // Holds for all four methods, unlike RewardsStored: a successful opening of a stored chest
        // counts whichever way it was paid.
        result.ChestStored =
            result.Error == FinalContainerOpenError::None && IsChestStored(*locationRegistry, locationId);
        co_return result;
    } catch (const std::exception& error) {
        Log::Warning("{0}", error.what());
        // The exception's text goes to the log only; the caller sees this one error for every
        // exception caught here.
        co_return FinalContainerOpenError::CouldNotLoadOrSaveState;
    }
}

} // namespace Orvane::Client::EnergyKeys
