/*
 * Drives the HUD's way into the lootboxes, the notifier that says they can be afforded, and their
 * analytics. The button and its click handler both work from AvailableLootBoxPacks, so the button
 * is visible only while there is a pack to open. The notifier controller gathers the costs of the
 * offered boxes in Init, compares them with the player's currencies on each change, and clears the
 * notifier once the lootbox screen is active. The analytics controller turns the messages about
 * opened boxes and the opened screen into events.
 */
#include "client/lootboxes/lootbox_hud.h"

#include "client/analytics/analytics_vocabulary.h"
#include "client/lootbox/lootbox_screen_utils.h"
#include "client/notifiers/notifiers.h"
#include "model/shop/available_offers_interface.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Lootboxes {

// Lists the packs of the available offers by rising priority number. A pack sold by two available
// offers appears twice.
std::vector<Core::LootBoxPackId> AvailableLootBoxPacks(const Model::IAvailableShopOffersService& offers,
                                                       const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers,
                                                       const Rules::LootBoxPackRegistry& packs) {
    std::vector<Core::LootBoxPackId> available;
    for (const auto [offer, config] : lootBoxOffers) {
        if (offers.IsOfferAvailable(offer)) {
            available.push_back(config.LootBoxPackId);
        }
    }
    // Packs of equal priority keep the order of their offers in the registry, which also settles
    // which of them comes last.
    StableSort(available, [&](Core::LootBoxPackId first, Core::LootBoxPackId second) {
        return packs.Get(first).Priority < packs.Get(second).Priority;
    });
    return available;
}

void LootBoxHudButtonRootUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &LootBoxHudButtonRootUIComponent::OnOpenClick);
}

void LootBoxHudButtonRootUIComponent::OnStateChanges() {
    viewToggler->SetVisible(
        !AvailableLootBoxPacks(*availableShopOffersService, *shopOfferLootBoxConfigRegistry, *lootBoxPackRegistry)
             .empty());
}

// Asks for the packs again, since the offers may have changed after the button was last updated.
void LootBoxHudButtonRootUIComponent::OnOpenClick() {
    const std::vector<Core::LootBoxPackId> packs =
        AvailableLootBoxPacks(*availableShopOffersService, *shopOfferLootBoxConfigRegistry, *lootBoxPackRegistry);
    if (packs.empty()) {
        return;
    }
    // The list rises, so the last pack has the highest priority number: priorities 1, 3 and 2 are
    // sorted to 1, 2, 3 and the pack with 3 opens. Among equals it is the one listed last.
    const Core::LootBoxPackId pack = packs.back();
    const Rules::LootBoxPackEntry& entry = lootBoxPackRegistry->Get(pack);
    if (entry.LootBoxes.empty()) {
        return;
    }
    LootboxScreenUtils::OpenLootBoxScreen(*store, *this, pack, entry.LootBoxes.front(), std::string(Source));
}

// Collects the distinct costs of all boxes on offer. Boxes share the cost of their group, so each
// group is looked up once, and groups with an equal cost add a single entry.
void LootBoxNotifiersController::Init() {
    std::vector<Configuration::CurrencyItem> costs;
    std::vector<Core::LootBoxGroupId> groups;
    bool isAnyOffered = false;
    for (const auto [offer, config] : *shopOfferLootBoxConfigRegistry) {
        if (!availableShopOffersService->IsOfferAvailable(offer)) {
            continue;
        }
        isAnyOffered = true;
        for (const Core::LootBoxId box : lootBoxPackRegistry->Get(config.LootBoxPackId).LootBoxes) {
            const Core::LootBoxGroupId group = lootBoxRegistry->Get(box).LootBoxGroupId;
            if (std::ranges::find(groups, group) != groups.end()) {
                continue;
            }
            groups.push_back(group);
            const Configuration::CurrencyItem& cost = lootBoxGroupRegistry->Get(group).Cost;
            if (std::ranges::find(costs, cost) == costs.end()) {
                costs.push_back(cost);
            }
        }
    }
    // With nothing on offer the list stays unset, which makes OnCurrencyChanged return at once.
    if (isAnyOffered) {
        lootBoxCostItems = std::move(costs);
    }
}

// Raises the notifier but does not take it away when the currency falls again; only a visit to the
// lootbox screen does that. While that screen is active nothing is raised.
void LootBoxNotifiersController::OnCurrencyChanged(const StateChanged<State::CurrencyState>& change) {
    if (!lootBoxCostItems || screenState->ActiveScreen == Rules::ScreenType::LootBox) {
        return;
    }
    // Every cost has to be covered, not just one: with costs of 100 and 50 in two currencies, a
    // player who holds 100 and 40 gets no notifier. A currency the player has no entry for counts
    // as 0.
    const bool isEnough = std::ranges::all_of(*lootBoxCostItems, [&](const Configuration::CurrencyItem& cost) {
        return change.State->Currency.GetOrDefault(cost.Id, 0) >= cost.Count;
    });
    if (isEnough) {
        UpdateNotifier(true);
    }
}

void LootBoxNotifiersController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == Rules::ScreenType::LootBox) {
        UpdateNotifier(false);
    }
}

void LootBoxNotifiersController::UpdateNotifier(bool isActive) {
    if (!isActive) {
        Notifiers::NotifiersUtil::RemoveNotifier(*store, *activeNotifiersState, lootBoxScreenNotifierId);
        return;
    }
    // Currency changes can come many times while the player has enough, so the notifier is added
    // only if it is not there yet.
    if (!Notifiers::NotifiersUtil::HasNotifier(*activeNotifiersState, lootBoxScreenNotifierId)) {
        store->Dispatch(State::NotifierAddedEvent::Of(lootBoxScreenNotifierId));
    }
}

// Sends one event per reward, so an opening without rewards sends none.
void LootBoxAnalyticsController::OnLootBoxOpenCompleted(const Model::LootBoxOpenCompleted& completed) {
    using namespace Analytics;
    // Taken once before the loop, so that all events of one opening carry the same id and can be
    // joined by it.
    transactionId = DateTime::UtcNow().UtcTicks();
    lootBoxId = completed.LootBoxId.Value;
    lootBoxCount = completed.Count;
    // The item fields are overwritten on each pass, while the box and the count stay the same: 10
    // rewards from a count of 10 give 10 events, each with a count of 10.
    for (const State::Item& item : completed.Result.Rewards) {
        itemId = item.Id.Value;
        itemRarity = item.Rarity;
        SendEvent(AnalyticsEvents::EventGroups::LootBox, AnalyticsEvents::LootBox::LootBoxOpened,
                  [this](AnalyticsEventBuilder& builder) {
                      builder.SetCustom(AnalyticsParameters::TransactionId, transactionId)
                          .SetCustom(AnalyticsParameters::LootBox::LootBoxId, std::int64_t{lootBoxId})
                          .SetCustom(AnalyticsParameters::LootBox::LootBoxCount, std::int64_t{lootBoxCount})
                          .SetEntityId(itemId)
                          .SetCustom(AnalyticsParameters::Rarity, std::int64_t{itemRarity});
                  });
    }
}

void LootBoxAnalyticsController::OnLootBoxScreenOpened(const Model::LootBoxScreenOpened& opened) {
    using namespace Analytics;
    SendEvent(AnalyticsEvents::EventGroups::LootBox, AnalyticsEvents::LootBox::LootBoxUIOpened,
              [&opened](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(AnalyticsParameters::Source, std::string_view(opened.Source));
              });
}

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxHudButtonRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxNotifiersController)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxAnalyticsController)
