#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/rewards/open_results.h"

// What the reward mechanics tell the features that count them.
namespace Orvane::Model {

// The lootbox screen was opened; `Source` names from where, for analytics.
struct LootBoxScreenOpened : Event {
    static LootBoxScreenOpened WithValue(std::string source) {
        LootBoxScreenOpened opened;
        opened.Source = std::move(source);
        return opened;
    }

    std::string Source;
};

// A lootbox was opened; the lootbox screen sends it into the static group after every successful opening.
struct LootBoxOpenCompleted : Event {
    static LootBoxOpenCompleted WithValue(Core::LootBoxId lootBoxId, Rules::LootBoxOpenResult result,
                                          std::uint32_t count, std::vector<Core::AltarId> usedAltars) {
        LootBoxOpenCompleted completed;
        completed.LootBoxId = lootBoxId;
        completed.Result = std::move(result);
        completed.Count = count;
        completed.UsedAltars = std::move(usedAltars);
        return completed;
    }

    Core::LootBoxId LootBoxId;
    Rules::LootBoxOpenResult Result;
    std::uint32_t Count = 0;
    std::vector<Core::AltarId> UsedAltars;
};

// The chance at an altar of desires was raised, by tokens or by the premium step.
struct AltarChanceIncreased : Event {
    static AltarChanceIncreased WithValues(Core::AltarId altarId, float delta, bool isPaid) {
        return {.AltarId = altarId, .Delta = delta, .IsPaid = isPaid};
    }

    Core::AltarId AltarId;
    float Delta = 0;
    bool IsPaid = false;
};

// The player asks for the daily enter reward that is ready now.
struct EnterRewardCollectRequest : SingletonEvent<EnterRewardCollectRequest> {};

// The player used the final terminal of a location that must be completed first.
struct CatacombsFinalTerminalInteracted : Event {};

// The final container was paid for: one for each item of its cost, with what is left of it and what it took.
struct CatacombsFinalContainerOpenedEvent : Event {
    Core::ItemId ItemId;
    std::uint32_t ItemsLeft = 0;
    std::uint32_t ItemsCost = 0;
};

} // namespace Orvane::Model
