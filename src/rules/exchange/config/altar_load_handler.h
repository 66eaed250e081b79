/*
 * Builds the events that give a new player a starting wish at each altar, from the altar
 * configuration.
 */
#pragma once

#include "platform/base/collections/list.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "state/meta_store/load_handler.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Rules {

// A new player wishes for the first item of every altar.
class AltarDesiresMetaStoreLoadHandler final : public State::MetaStateLoadHandler<State::AltarsState> {
public:
    explicit AltarDesiresMetaStoreLoadHandler(Ref<AltarDesiresRegistry> altars) : altars(std::move(altars)) {}

    // The registry is read at the time of the call, not in the constructor, so it must be filled
    // by then.
    StoreEvents GetCreateEvents() const override {
        StoreEvents events;
        for (const auto& [id, altar] : *altars) {
            // Only the first fraction counts: with the lists {A, B} and {C}, the wish is A.
            const Core::ItemId wish = FirstOf(FirstOf(altar.FractionToItems).Items);
            events.push_back(State::AltarTargetItemChangedEvent{.Id = id, .TargetItem = wish});
        }
        return events;
    }

private:
    Ref<AltarDesiresRegistry> altars;
};

} // namespace Orvane::Rules
