/*
 * Fills rows of item views with icons and the amounts the player holds. Both containers join a
 * fixed list of ids with the ids from their state, look up an amount for each and pass it down
 * with the click callback. They differ in the source of the amount: the currency state alone, or
 * the player's items and currencies together. The item view formats what it is given.
 */
#include "client/shop_screens/currency_item_container.h"

#include "core/numbers/numbers_utils.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Client::ShopScreens {

void CurrencyItemUIComponent::OnCreate() {
    if (button) {
        // Reads currentState at the time of the click, so a callback replaced by a later update is
        // used without subscribing again.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    }
}

// Carries the id alone; the other fields keep their defaults, so the count shown is not part of
// it.
State::Item CurrencyItemUIComponent::GetItem() const {
    State::Item item;
    item.Id = currentState.Id;
    return item;
}

void CurrencyItemUIComponent::OnRender() {
    countText->SetText(Core::NumbersUtils::ToCurrencyFormat(currentState.Count));
    AssetReference reference;
    if (currentState.ItemVisualRegistry) {
        if (const Rules::ItemVisualEntry* entry = currentState.ItemVisualRegistry->TryGet(currentState.Id)) {
            reference = entry->GetByRank(0).Icon;
        }
    }
    // Set even when no visual was found, so that a view given another id does not go on with the
    // reference of the last one.
    icon->SetReference(reference);
    if (plusIcon) {
        plusIcon->SetActive(currentState.IsPlusActive);
    }
}

void CurrencyItemContainerUIComponent::OnStateChanges() {
    const int fixed = static_cast<int>(idsToShow.size());
    const int count = fixed + currentState.Ids.Count();
    // Has to come before the loop, which writes to views[index] up to this count.
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        // Fixed ids come first. With 2 fixed and 3 from the state, index 1 is the second fixed id
        // and index 3 is Ids[1].
        const Core::ItemId id =
            index < fixed ? idsToShow[static_cast<std::size_t>(index)] : currentState.Ids[index - fixed];
        // Stays 0 when the state is missing or has no entry for the id, so the view is shown with
        // a zero.
        std::uint32_t held = 0;
        if (currentState.Currency) {
            if (const std::uint32_t* amount = currentState.Currency->Currency.Find(id)) {
                held = *amount;
            }
        }
        UpdateComponent(views[index], {.IsPlusActive = isPlusActive,
                                       .Id = id,
                                       .Count = held,
                                       .ItemVisualRegistry = currentState.ItemVisualRegistry,
                                       .OnClick = currentState.OnClick});
    }
}

void RequiredItemContainerUIComponent::OnStateChanges() {
    const int fixed = static_cast<int>(idsToShow.size());
    const int count = fixed + currentState.Ids.Count();
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const Core::ItemId id =
            index < fixed ? idsToShow[static_cast<std::size_t>(index)] : currentState.Ids[index - fixed];
        std::uint32_t held = 0;
        if (Rules::IPlayerItems* items = currentState.EquatablePlayerItems.Value.Get()) {
            // Adds both counts, so the caller need not know which kind the id is: 0 as a currency
            // and 4 as an item gives 4.
            held = items->GetCurrencyCount(id) + Rules::GetItemCount(*items, id);
        }
        UpdateComponent(views[index], {.IsPlusActive = isPlusActive,
                                       .Id = id,
                                       .Count = held,
                                       .ItemVisualRegistry = currentState.ItemVisualRegistry,
                                       .OnClick = currentState.OnClick});
    }
}

} // namespace Orvane::Client::ShopScreens
