#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/exchange_results.h"

namespace Orvane::Model {

// The item chosen on the extraction screen; empty while none is.
struct RarityExtractionState final : IMutableState {
    Rules::TargetItem TargetItemSlot;
};

struct RarityExtractionTargetItemChangedEvent : EventSource<RarityExtractionState> {
    Rules::TargetItem ItemSlot;

    void ApplyTo(RarityExtractionState& state) const { state.TargetItemSlot = ItemSlot; }
};

struct RarityExtractionResetEvent : EventSource<RarityExtractionState> {
    void ApplyTo(RarityExtractionState& state) const { state.TargetItemSlot = {}; }
};

// The last extraction, for its result window. It stays until the next one.
struct RarityExtractionNotificationState final : IMutableState {
    bool Successful = false;
    State::Item SourceItem;
    State::Item ResultItem;
};

struct RarityExtractionNotificationItemChangedEvent : EventSource<RarityExtractionNotificationState> {
    bool Successful = false;
    State::Item SourceItem;
    State::Item ResultItem;

    void ApplyTo(RarityExtractionNotificationState& state) const {
        state.Successful = Successful;
        state.SourceItem = SourceItem;
        state.ResultItem = ResultItem;
    }
};

// An extraction went through, a failed roll as well.
struct RarityExtractionItemExtractedEvent : SingletonEvent<RarityExtractionItemExtractedEvent> {
    Rules::RarityExtractionResult Result;
    Core::ItemCategoryId ItemCategory;

    static RarityExtractionItemExtractedEvent WithValue(const Rules::RarityExtractionResult& result,
                                                        Core::ItemCategoryId itemCategory) {
        return {.Result = result, .ItemCategory = itemCategory};
    }
};

// The result window's presentation starts and ends.
struct RarityExtractionStartedEvent : SingletonEvent<RarityExtractionStartedEvent> {};

struct RarityExtractionEndedEvent : SingletonEvent<RarityExtractionEndedEvent> {
    bool Successful = false;

    static RarityExtractionEndedEvent WithValue(bool successful) { return {.Successful = successful}; }
};

} // namespace Orvane::Model
