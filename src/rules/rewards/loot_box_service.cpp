/*
 * Opens loot boxes and spins wheels of fortune. Both roll a category by weight, then an item
 * within it, create the items and hand them over. A box also costs currency, follows guarantees
 * based on miss counts per group, and lets altars swap items; the wheel does none of this. Rolling
 * a box works on a copy of the miss counts and returns events, which are dispatched only after the
 * rewards are handed over and the cost is spent.
 */
#include "rules/rewards/loot_box_service.h"

#include "platform/base/collections/list.h"
#include "rules/items/items_utils.h"
#include "rules/items/shared_random_utils.h"
#include "rules/rewards/altar_desires_utils.h"
#include "state/rewards/loot_box_state.h"

namespace Orvane::Rules {
namespace {

using MissCounts = OrderedMap<Core::RarityType, int>;

// Some positive chance is needed for the weighted draw to find a category. Even categories with
// chance 0 must have items, because a guarantee can pick them.
bool CanBeRolled(const LootBoxEntry* box) {
    return box && std::ranges::any_of(box->LootCategory, [](const auto& category) { return category.Chance > 0; }) &&
           std::ranges::none_of(box->LootCategory, [](const auto& category) { return category.Items.empty(); });
}

// That of the highest rarity that is due; null when none is, or the box lacks it.
const LootBoxCategory* TryGetGuaranteedCategory(const LootBoxEntry& box, const LootBoxGroupEntry& group,
                                                const MissCounts& misses) {
    std::optional<Core::RarityType> due;
    for (const LootBoxCategoryGuarantees& guarantee : group.CategoryGuarantees) {
        // A rarity without a recorded count is not due yet. With a threshold of 10, ten misses
        // make the next roll the guaranteed one.
        if (const int* count = misses.Find(guarantee.RarityType); count && *count >= guarantee.MissesToGuaranteeLoot) {
            // When two rarities are due, the higher goes first. The other keeps its count and
            // stays due for the next roll.
            due = std::max(due.value_or(guarantee.RarityType), guarantee.RarityType);
        }
    }
    // With nothing due, the empty optional equals no rarity, so the search finds nothing.
    return FindFirst(box.LootCategory, [&](const LootBoxCategory& category) { return category.RarityType == due; });
}

// Misses beyond the threshold count toward the next guarantee.
void UpdateGroupProgress(const LootBoxGroupEntry& group, Core::RarityType rolled, MissCounts& misses) {
    for (const LootBoxCategoryGuarantees& guarantee : group.CategoryGuarantees) {
        int& count = misses[guarantee.RarityType];
        // With a threshold of 10, a hit takes a count of 12 to 2 and a count of 4 to 0; the
        // minimum keeps it from going negative. Lucky hits lower the count just as guaranteed ones
        // do.
        count += rolled == guarantee.RarityType ? -std::min(count, guarantee.MissesToGuaranteeLoot) : 1;
    }
}

// True when no kit was needed.
bool HandOver(const State::ItemList& rewards, int labelId, const std::string& iconGuid, IPlayerContainers& containers,
              IStore& store, const Configuration::ItemRegistry& items) {
    std::vector<Configuration::CurrencyItem> currencies;
    State::ItemList others;
    for (const State::Item& reward : rewards) {
        // Currencies go straight to the store, so only the other items are routed to the inventory
        // or storage.
        if (IsCurrency(reward, items)) {
            currencies.push_back(ToCurrency(reward));
        } else {
            others.push_back(reward);
        }
    }
    AddCurrency(store, currencies);
    return RouteToInventoryOrStorage(containers, others, labelId, "", iconGuid).HasFitInInventory();
}

} // namespace

int LootboxUtils::GetIndexByWeight(std::span<const float> weights, Random& random) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without weight there is nothing to draw, and -1 tells the caller so.
    if (total == 0) {
        return -1;
    }
    const float draw = SharedRandomUtils::RangeIncludingMax(0, total, random);
    float reached = 0;
    // The predicate adds up weights as the search moves, so it relies on one call per element from
    // front to back. Weights 1, 3 and 6 with a draw of 3.5 reach 1, then 4, which gives index 1.
    return FindIndex(weights, [&](float weight) { return (reached += weight) >= draw; });
}

const LootBoxCategory& LootboxUtils::GetRandomCategory(const LootBoxEntry& entry, Random& random) {
    std::vector<float> weights;
    std::ranges::transform(entry.LootCategory, std::back_inserter(weights), &LootBoxCategory::Chance);
    // Needs a box that passed CanBeRolled, as otherwise the index can be -1.
    return At(entry.LootCategory, GetIndexByWeight(weights, random));
}

State::Item LootboxUtils::GetRandomElement(const State::ItemList& items, Random& random) {
    return At(items, random.Next(CountOf(items)));
}

LootBoxOpenResult LootBoxService::OpenLootBox(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                              const std::string& iconGuid) {
    if (count == 0) {
        return {LootBoxOpenError::IncorrectCount};
    }
    const LootBoxEntry* box = boxes->TryGet(lootBoxId);
    // The group stays null for an unknown box, one that cannot be rolled or an unknown group, so
    // one test covers all three and box can be dereferenced after it.
    const LootBoxGroupEntry* group = CanBeRolled(box) ? groups->TryGet(box->LootBoxGroupId) : nullptr;
    if (!group) {
        return {LootBoxOpenError::UnknownLootBox};
    }
    // Widened before multiplying so that a large count cannot wrap round to a low price:
    // 3,000,000,000 boxes at 2 each cost 6,000,000,000, more than 32 bits hold.
    if (std::uint64_t{count} * group->Cost.Count > index->GetCurrencyCount(group->Cost.Id)) {
        return {LootBoxOpenError::NotEnoughCurrency};
    }

    LootBoxGenerateResult rolled = GenerateLootBoxReward(*box, *group, count);
    LootBoxOpenResult result{.Rewards = itemCreation->CreateItems(rolled.Items)};
    // Altars act on the created items before the hand-over, so the player receives the wish and
    // not the item it replaced.
    result.UsedAltars = AltarDesiresUtils::ReplaceItemsByAltar(result.Rewards, *store->Get<State::AltarsState>(),
                                                               *altars, random, *itemCreation);

    result.HasFitInInventory = HandOver(result.Rewards, labelId, iconGuid, *containers, *store, *items);
    // The balance was checked before the rewards were added, so currency won here cannot help to
    // pay for this opening.
    SpendCurrency(*store, group->Cost.WithCount(count * group->Cost.Count));
    store->Dispatch(std::move(rolled.LootBoxEvents));
    StoreEvents resets;
    // Only altars whose wish was granted are reset; the others keep their chance.
    for (const Core::AltarId id : result.UsedAltars) {
        resets.push_back(State::AltarResetEvent{.Id = id});
    }
    store->Dispatch(std::move(resets));
    return result;
}

LootBoxService::LootBoxGenerateResult
LootBoxService::GenerateLootBoxReward(const LootBoxEntry& box, const LootBoxGroupEntry& group, std::uint32_t count) {
    LootBoxGenerateResult result;
    // A copy, so that each roll sees the misses of the rolls before it while the state stays
    // unchanged until the events are dispatched.
    MissCounts misses = store->Get<State::LootBoxState>()->GroupToCategoryMissCount.GetOrDefault(box.LootBoxGroupId);
    for (std::uint32_t roll = 0; roll < count; ++roll) {
        const LootBoxCategory* guaranteed = TryGetGuaranteedCategory(box, group, misses);
        const LootBoxCategory& category = guaranteed ? *guaranteed : LootboxUtils::GetRandomCategory(box, random);
        result.Items.push_back(LootboxUtils::GetRandomElement(category.Items, random));
        UpdateGroupProgress(group, category.RarityType, misses);
    }
    // Sends the final count of each rarity once, not one event per roll, so opening ten boxes
    // gives no more events than opening one.
    for (const auto& [rarity, missed] : misses) {
        result.LootBoxEvents.push_back(State::LootBoxCategoryMissCountChangedEvent{
            .LootBoxGroupId = box.LootBoxGroupId, .Category = rarity, .NewValue = missed});
    }
    return result;
}

LootBoxOpenResult WheelOfFortuneService::GetRewards(Core::LootBoxId lootBoxId, int labelId,
                                                    const std::string& iconGuid) {
    const LootBoxEntry* wheel = boxes->TryGet(lootBoxId);
    if (!CanBeRolled(wheel)) {
        return {LootBoxOpenError::UnknownLootBox};
    }
    // CanBeRolled has ruled out both a failed category draw and an empty item list.
    const State::Item prize =
        LootboxUtils::GetRandomElement(LootboxUtils::GetRandomCategory(*wheel, random).Items, random);
    LootBoxOpenResult result{.Rewards = itemCreation->CreateItems(prize)};
    result.HasFitInInventory = HandOver(result.Rewards, labelId, iconGuid, *containers, *store, *items);
    return result;
}

} // namespace Orvane::Rules
