#include "client/lootbox/lootbox_utils.h"

#include "configuration/core/item_registry.h"
#include "core/random/random_utils.h"

namespace Orvane::Client::LootBoxUtils {

namespace {

// The items of each category in the order they came, the categories in the order of their first item.
std::vector<State::ItemList> GroupByCategory(const State::ItemList& items,
                                             const Configuration::ItemRegistry& itemRegistry) {
    std::vector<Core::ItemCategoryId> categories;
    std::vector<State::ItemList> groups;
    for (const State::Item& item : items) {
        const Core::ItemCategoryId category = itemRegistry.Get(item.Id).Category;
        const int index = FindIndex(categories, [&](Core::ItemCategoryId known) { return known == category; });
        if (index < 0) {
            categories.push_back(category);
            groups.push_back({item});
        } else {
            At(groups, index).push_back(item);
        }
    }
    return groups;
}

} // namespace

// The index moves on after a category ran out too, so the one that took its place waits a turn.
State::ItemList GetItemsForPreview(const State::ItemList& items, int maxItemsToShow,
                                   const Configuration::ItemRegistry& itemRegistry) {
    std::vector<State::ItemList> groups = GroupByCategory(items, itemRegistry);
    XorshiftRandom order = Core::RandomUtils::CreateFromDateTime();
    Core::RandomUtils::Shuffle(groups, order);
    State::ItemList sample;
    int index = 0;
    while (CountOf(sample) < maxItemsToShow && !groups.empty()) {
        State::ItemList& group = At(groups, index);
        const int drawn = Core::RandomUtils::RandomPlace(CountOf(group));
        sample.push_back(At(group, drawn));
        group.erase(group.begin() + drawn);
        if (group.empty()) {
            groups.erase(groups.begin() + index);
        }
        index = index + 1 < CountOf(groups) ? index + 1 : 0;
    }
    return sample;
}

} // namespace Orvane::Client::LootBoxUtils
