#pragma once

#include <algorithm>
#include <vector>

#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "configuration/core/item_registry.h"
#include "ui/core/shared_list.h"

// What the rarity and tier upgrade screens wire and keep alike: their widgets call methods of the same names, and the
// shop's item types become their tabs.
namespace Orvane::Client::UpgradeScreenUtils {

// The balance's taps, the tabs, the candidates' picker and the preview call the screen's methods of these names.
template <class Screen, class Currency, class Tabs, class Preview>
void WireScreen(Screen& screen, const Ref<IStore>& store, Currency& currency, Tabs& tabs,
                ItemLeveling::TypedPickerCurrentState& picker, Preview& preview) {
    currency.OnClick = {&screen, &Screen::OnCurrencyClick};
    tabs.OnTabClick = {&screen, &Screen::OnTabClick};
    picker.OnClick = {&screen, &Screen::OnSourceSelectClick};
    picker.BlockDelegate = {&screen, &Screen::IsSourceSlotBlocked};
    picker.BonusTypeDelegate = {&screen, [](const State::Item&) { return Rules::FuseBonusType::None; }};
    preview.OnClearClick = {&screen, &Screen::ResetSelectedItem};
    WireItemInfoClicks(screen, store, preview.OnSourceClick, preview.OnResultClick, preview.OnRecipeClick);
    preview.OnUpgradeClick = {&screen, &Screen::OnUpgradeClick};
}

// The item types of the shop's entries, in its order, are the tabs, made anew for another shop; a selected type that
// the shop does not upgrade gives way to its first. `edit` is the screen's internal state being updated, `current` as
// it stands.
template <class Edit, class InternalState, class Entries>
void TakeShopItemTypes(Edit&& edit, const InternalState& current, Core::NpcShopId shopId, const Entries& entries) {
    std::vector<Configuration::ItemType> types;
    types.reserve(entries.size());
    for (const auto& entry : entries) {
        types.push_back(entry.Type);
    }
    if (shopId != current.NpcShopId || !current.ItemTypesToUpgrade) {
        edit->ItemTypesToUpgrade = UI::SharedList<Configuration::ItemType>(types);
    }
    edit->NpcShopId = shopId;
    if (std::ranges::find(types, current.SelectedItemType) == types.end()) {
        edit->SelectedItemType = types.at(0);
    }
}

} // namespace Orvane::Client::UpgradeScreenUtils
