/*
 * Turns altar screen, chance, loot and target events into analytics events. Target changes are not
 * sent at once: the first change per altar stores the old target, and the comparison with the
 * current one waits until the player selects another altar or leaves the altar screen. Chance
 * increases are reported as spending, with the amount worked out from the altar's configuration.
 * Loot boxes and storage mines share one path that sends an event per altar used.
 */
#include "client/altar/altar_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/math/scalar.h"

namespace Orvane::Client::Altar {

namespace Events = Analytics::AnalyticsEvents;
namespace Parameters = Analytics::AnalyticsParameters;
namespace Values = Analytics::AnalyticsValues::AltarDesires;
using Analytics::AnalyticsEventBuilder;
using Rules::ScreenType;

// The handlers run before the store applies an event, so the states still hold what was before it.
void AltarDesiresAnalyticsController::OnScreenChanged(const Model::ActiveScreenChangedEvent& change) {
    if (change.ActiveScreen == ScreenType::AltarDesires) {
        // The state still names the screen being left, which tells a visit from the loot box from
        // any other way in.
        source = screenState->ActiveScreen == ScreenType::LootBox ? Values::LootboxUI : Values::AltarInteractableObject;
        SendEvent(Events::EventGroups::AltarDesires, Events::AltarDesires::AltarUIOpened,
                  [this](AnalyticsEventBuilder& builder) {
                      builder.SetCustom(Parameters::AltarId, uiState->SelectedAltarId.Value);
                      builder.SetCustom(Parameters::Source, source);
                  });
        return;
    }
    // On leaving the altar screen the state still holds AltarDesires, so the guard in
    // CheckTargetChanges lets the pending changes through.
    CheckTargetChanges();
}

void AltarDesiresAnalyticsController::OnChanceIncreased(const Model::AltarChanceIncreased& increase) {
    const Rules::AltarDesiresConfigEntry& altar = altarDesiresRegistry->Get(increase.AltarId);
    altarId = increase.AltarId;
    // A paid increase is reported at its full configured price, with no scaling by the size of the
    // increase.
    if (increase.IsPaid) {
        delta = static_cast<int>(altar.PaidIncreaseCost.Item.Count);
        SendEvent(Events::EventGroups::HardCurrencySpend, Events::HardCurrencySpend::AltarDesires,
                  [this](AnalyticsEventBuilder& builder) {
                      builder.SetEntityId(altarId.Value);
                      builder.SetCustom(Parameters::CurrencyValue, delta);
                  });
        return;
    }
    itemId = altar.IncreaseCost.Item.Id;
    // The configured count buys one configured step. With a count of 10 per step of 2, an increase
    // of 6 is 3 steps and is reported as 30. Rounding absorbs small float errors.
    const float steps = increase.Delta / altar.IncreaseCost.Delta;
    delta = RoundToInt(static_cast<float>(altar.IncreaseCost.Item.Count) * steps);
    SendEvent(Events::EventGroups::CurrencySpend, Events::Currency::Spend, [this](AnalyticsEventBuilder& builder) {
        builder.SetEntityId(altarId.Value);
        builder.SetCustom(Parameters::CurrencyId, itemId.Value);
        builder.SetCustom(Parameters::CurrencyValue, delta);
        builder.SetCustom(Parameters::Source, Values::Source);
    });
}

void AltarDesiresAnalyticsController::OnLootBoxOpened(const Model::LootBoxOpenCompleted& opened) {
    SendItemDrops(opened.UsedAltars, Values::Lootbox);
}

void AltarDesiresAnalyticsController::OnStorageMineOpened(const Model::StorageMineOpenedEvent& opened) {
    SendItemDrops(opened.UsedAltars, Values::StorageMine);
}

void AltarDesiresAnalyticsController::SendItemDrops(const std::vector<Core::AltarId>& usedAltars,
                                                    std::string_view dropSource) {
    // Sends one event per used altar, so an empty list sends nothing.
    for (const Core::AltarId used : usedAltars) {
        const State::AltarState* altar = altarsState->Altars.Find(used);
        // An altar with no state is still reported, with 0 as its target.
        const int target = altar ? altar->TargetItem.Value : 0;
        SendEvent(Events::EventGroups::AltarDesires, Events::AltarDesires::AltarUsed,
                  [&](AnalyticsEventBuilder& builder) {
                      builder.SetEntityId(target);
                      builder.SetCustom(Parameters::AltarId, used.Value);
                      builder.SetCustom(Parameters::Source, dropSource);
                  });
    }
}

// The first change of each altar keeps the target it had before; a change back to it is then no change.
void AltarDesiresAnalyticsController::OnTargetItemChanged(const State::AltarTargetItemChangedEvent& change) {
    if (previousAltarItems.Find(change.Id)) {
        return;
    }
    // The change is not applied yet, so this reads the old target. If it goes from 5 to 7 and back
    // to 5, the first event stores 5, the second is ignored, and the later check finds 5 equal to
    // 5 and sends nothing.
    const State::AltarState* altar = altarsState->Altars.Find(change.Id);
    previousAltarItems.Add(change.Id, altar ? altar->TargetItem : Core::ItemId());
}

void AltarDesiresAnalyticsController::OnSelectedAltarChanged(const Model::SelectedAltarChangedEvent&) {
    CheckTargetChanges();
}

void AltarDesiresAnalyticsController::CheckTargetChanges() {
    // Returning here keeps the stored targets, so they wait for a check made while the altar
    // screen is active.
    if (screenState->ActiveScreen != ScreenType::AltarDesires) {
        return;
    }
    for (const auto& [changed, before] : previousAltarItems) {
        const State::AltarState* altar = altarsState->Altars.Find(changed);
        // Falls back to the same default id as OnTargetItemChanged, so an altar without state at
        // both moments counts as unchanged.
        const Core::ItemId now = altar ? altar->TargetItem : Core::ItemId();
        if (now == before) {
            continue;
        }
        SendEvent(Events::EventGroups::AltarDesires, Events::AltarDesires::AltarTargetItemChanged,
                  [&](AnalyticsEventBuilder& builder) {
                      builder.SetEntityId(now.Value);
                      builder.SetCustom(Parameters::AltarId, changed.Value);
                  });
    }
    // Cleared after the loop, so the next change of an altar stores a new starting target and a
    // reported change is not sent twice.
    previousAltarItems.Clear();
}

} // namespace Orvane::Client::Altar
