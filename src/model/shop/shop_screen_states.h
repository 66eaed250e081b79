/*
 * Holds what the shop shows: the active section, the offer in the single-offer notification, and
 * the currency that the player is short of. Each of these states has one event, whose ApplyTo
 * overwrites all of the state's fields.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

struct ShopVisualState final : IMutableState {
    std::optional<Core::ConfigId> ActiveSectionId;
};

struct ShopActiveSectionChangedEvent : EventSource<ShopVisualState> {
    std::optional<Core::ConfigId> SectionId;

    void ApplyTo(ShopVisualState& state) const { state.ActiveSectionId = SectionId; }
};

// From where the notification of a single offer was opened.
enum class ShopNotificationSource {
    Shop,
    ShopSmall,
    Diary,
    DiaryRewardNotification,
    SpecialOfferActivation,
    ClassUnlock,
    BattlePass,
    BattlePassTakeAll,
    LootBox
};
// Names the same sources in the same order as the enum; one added there belongs here too.
ORVANE_ENUM(ShopNotificationSource, Shop, ShopSmall, Diary, DiaryRewardNotification, SpecialOfferActivation,
            ClassUnlock, BattlePass, BattlePassTakeAll, LootBox)

struct ShopNotificationState final : IMutableState {
    Core::ShopOfferConfigId SelectedPackId;
    bool DisableBackgroundCloseButton = false;
};

struct ShopNotificationSelectedPackChangedEvent : EventSource<ShopNotificationState> {
    Core::ShopOfferConfigId SelectedId;
    // ApplyTo does not copy it, so the state cannot tell the source. Left unset, it is Shop, the
    // first enumerator.
    ShopNotificationSource OpeningSource{}; // for analytics, which see every event
    // An event that leaves this out turns the flag back to false, even if the previous one set it.
    bool DisableBackgroundCloseButton = false;

    void ApplyTo(ShopNotificationState& state) const {
        state.SelectedPackId = SelectedId;
        state.DisableBackgroundCloseButton = DisableBackgroundCloseButton;
    }
};

// The currency that the player lacks, and how much of it is needed.
struct ShopPurchaseCurrencyNotificationState final : IMutableState {
    Configuration::CurrencyItem RequiredItem;
    std::string MessageOnEmptyOffers;
};

struct ShopPurchaseCurrencyChangedEvent : EventSource<ShopPurchaseCurrencyNotificationState> {
    Configuration::CurrencyItem RequiredItem;
    std::string MessageOnEmptyOffers;

    void ApplyTo(ShopPurchaseCurrencyNotificationState& state) const {
        // Both fields change together, so a message set for an earlier currency does not stay
        // beside a new one.
        state.RequiredItem = RequiredItem;
        state.MessageOnEmptyOffers = MessageOnEmptyOffers;
    }
};

} // namespace Orvane::Model
